#pragma once

#include "kit/net/BasePageParam.h"

#include <QString>
#include <optional>

// The categories of a slot under a parent.
struct InformCategoryParam : BasePageParam {
    static inline const QString kPath =
        QStringLiteral("information/information-category-api/index");

    qint64 seat_id = 0;
    qint64 pid = 0;               // 0: the top level
    std::optional<qint64> is_app; // left out of the form unless set
};
BOOST_DESCRIBE_STRUCT(InformCategoryParam, (BasePageParam), (seat_id, pid, is_app))
