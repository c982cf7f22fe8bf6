#pragma once

#include <QtGlobal>

class QWidget;
class QZWebViewVC;

// A server-edited page shown in a web page screen: asked for by its number (without session
// renewal) under a spinner on `hudView`; an address or HTML in the reply is loaded into `web`,
// anything else leaves the page empty; a failure is a toast on `hudView`. The reply is dropped
// when `web` goes first.
class ContentPage {
public:
    enum Type : qint64 {
        UserAgreement = 1,
        AboutUs = 2,
        HelpCentre = 3,
        TermsOfService = 4,
        PrivacyPolicy = 5,
    };

    static void load(qint64 type, QZWebViewVC *web, QWidget *hudView);
};
