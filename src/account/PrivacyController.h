#pragma once

#include "account/ContentPageController.h"

// The privacy policy, a server-edited page, opened from the registration form.
class PrivacyController : public ContentPageController {
    Q_OBJECT
public:
    explicit PrivacyController(QObject *parent = nullptr)
        : ContentPageController(ContentPage::PrivacyPolicy, parent) {}

protected:
    void viewDidLoad() override;
};
