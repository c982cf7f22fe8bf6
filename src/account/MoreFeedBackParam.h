#pragma once

#include "kit/net/BaseParam.h"

// The feedback request: the feedback form fills `remark` and `imgs`, the captcha dialog the
// contact phone and the captcha. Fields without a value are left out.
struct MoreFeedBackParam : BaseParam {
    QString tel;
    QString name;
    QString remark;
    QList<QString> imgs;
    QString email;
    QString tu_code;
    QString rand;
};
BOOST_DESCRIBE_STRUCT(MoreFeedBackParam, (BaseParam),
                      (tel, name, remark, imgs, email, tu_code, rand))
