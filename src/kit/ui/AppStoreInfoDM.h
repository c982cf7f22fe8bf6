#pragma once

#include "platform/model/RecordTraits.h"

// The store's published record of an app (one element of the lookup's "results").
struct AppStoreInfoDM {
    QString trackViewUrl;
    QString releaseNotes;
    QString trackId;
    QString bundleId;
    QString version;
};
BOOST_DESCRIBE_STRUCT(AppStoreInfoDM, (), (trackViewUrl, releaseNotes, trackId, bundleId, version))
