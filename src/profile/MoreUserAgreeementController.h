#pragma once

#include "profile/MoreContentPageController.h"

// "用户协议": the user agreement page of the settings.
class MoreUserAgreeementController : public MoreContentPageController {
    Q_OBJECT
public:
    explicit MoreUserAgreeementController(QObject *parent = nullptr);
};
