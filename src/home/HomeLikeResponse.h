/*
 * Wraps the recommended items and their page count as the data member of a described response.
 */
#pragma once

#include "home/HomeLikeDM.h"
#include "kit/net/BaseResponse.h"

struct HomelikeResult {
    qint64 total_pages = 0;
    QList<HomeLikeDM> list;
};
BOOST_DESCRIBE_STRUCT(HomelikeResult, (), (total_pages, list))

struct HomeLikeResponse : BaseResponse {
    HomelikeResult data;
};
BOOST_DESCRIBE_STRUCT(HomeLikeResponse, (BaseResponse), (data))
