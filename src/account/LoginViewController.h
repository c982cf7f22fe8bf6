#pragma once

#include "app/shell/BaseViewController.h"

#include <functional>

namespace ui {
class Button;
class TextField;
} // namespace ui

// The modal login screen. After a successful login it runs `loginSuccess` and stays; without
// one it makes a new tab root, which drops every screen, this one included.
class LoginViewController : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    std::function<void()> loginSuccess;

    void createUI() override;
    void actionLogin();
    void actionReturn();

protected:
    void viewDidLoad() override;
    void handleLoginSuccess();

private:
    ui::TextField *m_userName = nullptr;
    ui::TextField *m_password = nullptr;
    ui::Button *m_btnLogin = nullptr;
    ui::Button *m_returnBtn = nullptr;
    bool m_loggingIn = false;
};
