#pragma once

#include "profile/MoreContentPageController.h"

namespace ui {
class Button;
}

// "帮助中心": the help page of the settings, with a contact button that offers the service
// hotline and the online service.
class MoreUserHelpController : public MoreContentPageController {
    Q_OBJECT
public:
    explicit MoreUserHelpController(QObject *parent = nullptr);

    ui::Button *contactBtn() const { return m_contactBtn; }
    // The service phone number; empty until it has arrived.
    QString str() const { return m_str; }

    void createUI() override;
    void loadPhoneData();
    void actionContact();

protected:
    void viewDidLoad() override;
    void placeWebView(QWidget *webView) override;

private:
    ui::Button *m_contactBtn = nullptr;
    QString m_str;
};
