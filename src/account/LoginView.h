#pragma once

#include "account/LoginImgResult.h"
#include "platform/ui/views/View.h"

#include <QPointer>

class CaptchaImageView;
class LoginViewDelegate;
namespace ui {
class Button;
class ImageView;
class TextField;
class ViewController;
} // namespace ui

// The login form: user name, password and image captcha over the login background, with the
// links to registration and password reset. It loads a captcha when made and on a tap on it,
// checks the input and hands a valid login to its delegate.
class LoginView : public ui::View {
    Q_OBJECT
public:
    explicit LoginView(QWidget *parent = nullptr);

    LoginViewDelegate *delegate = nullptr; // not owned

    const LoginImgResult &data() const { return m_data; }
    void setData(const LoginImgResult &data);
    QString tu_code() const { return m_tuCode; }
    QString rand() const { return m_rand; }

    void getData();
    void actionLogin();
    void actionImg();
    void actionGoRegistered();
    void actionForget();
    void actionReturn();

protected:
    void layoutSubviews() override;

private:
    void createUI();
    void presentFlow(ui::ViewController *screen, const QString &title);

    LoginImgResult m_data;
    QString m_tuCode;
    QString m_rand;

    ui::ImageView *m_bgImg = nullptr;
    ui::Button *m_registerBtn = nullptr;
    ui::ImageView *m_iconImage = nullptr;
    ui::TextField *m_tfPhone = nullptr;
    ui::TextField *m_tfPassword = nullptr;
    ui::TextField *m_tfCode = nullptr;
    CaptchaImageView *m_codeImg = nullptr;
    ui::Button *m_codeBtn = nullptr;
    ui::Button *m_loginBtn = nullptr;
    ui::Button *m_forgetBtn = nullptr;
    QList<QPointer<ui::Button>> m_btnsThird;
};
