#pragma once

#include "profile/MoreContentPageController.h"

// "关于我们": the about-us page of the settings.
class MoreAboutVC : public MoreContentPageController {
    Q_OBJECT
public:
    explicit MoreAboutVC(QObject *parent = nullptr);
};
