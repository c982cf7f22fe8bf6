/*
 * Gives the shared content page the title and page kind of the user agreement.
 */
#include "profile/MoreUserAgreeementController.h"

#include "account/ContentPage.h"

MoreUserAgreeementController::MoreUserAgreeementController(QObject *parent)
    : MoreContentPageController(QStringLiteral("用户协议"), ContentPage::UserAgreement, parent) {}
