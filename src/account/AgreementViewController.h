#pragma once

#include "account/ContentPageController.h"

// The terms of service, a server-edited page, opened from the registration form.
class AgreementViewController : public ContentPageController {
    Q_OBJECT
public:
    explicit AgreementViewController(QObject *parent = nullptr)
        : ContentPageController(ContentPage::TermsOfService, parent) {}
};
