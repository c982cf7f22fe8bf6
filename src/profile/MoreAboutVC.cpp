/*
 * Binds the shared content page screen to the about-us title and page.
 */
#include "profile/MoreAboutVC.h"

#include "account/ContentPage.h"

MoreAboutVC::MoreAboutVC(QObject *parent)
    : MoreContentPageController(QStringLiteral("关于我们"), ContentPage::AboutUs, parent) {}
