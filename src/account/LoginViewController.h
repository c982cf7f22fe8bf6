#pragma once

#include "account/LoginViewDelegate.h"
#include "account/WXUserInfo.h"
#include "app/shell/BaseViewController.h"

#include <functional>

class LoginView;

// The modal login screen. After a successful login it runs `loginSuccess` and stays; without
// one it makes a new tab root, which drops every screen, this one included.
class LoginViewController : public BaseViewController, public LoginViewDelegate {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    std::function<void()> loginSuccess;
    bool isQuick = false;

    LoginView *vLogin() const { return m_vLogin; }
    ui::StatusBarStyle preferredStatusBarStyle() const override;

    using LoginViewDelegate::onLoginEvent;
    void onLoginEvent(const QString &userName, const QString &password, const QString &tu_code,
                      const QString &rand) override;
    void onLoginQuick(const QString &phone, const QString &code);
    void onLoginThird(int kind);
    void wechatLogin(const WXUserInfo &info);
    void handleLoginSuccess();

protected:
    void viewDidLoad() override;

private:
    void storeSession(const QString &uid, const QString &token);

    LoginView *m_vLogin = nullptr;
    bool m_loggingIn = false;
};
