#pragma once

#include "account/AccRegisterParam.h"
#include "account/AccountCodeViewDelegate.h"
#include "platform/ui/views/View.h"

#include <QPointer>
#include <optional>

class AccountCodeView;
class AccountViewDelegate;
class CodeCountdown;
namespace ui {
class Button;
class TextField;
} // namespace ui

// The registration form: e-mail, calling code and phone, SMS code with its get-code button,
// password twice, the register button and the terms and privacy links. It checks the input,
// opens the captcha dialog and the calling-code list and counts the get-code button down.
class AccountView : public ui::View, public AccountCodeViewDelegate {
    Q_OBJECT
public:
    enum FieldType { Message = 0, Phone = 1, VerifyCode = 2, Password = 3, PwdAgain = 4 };

    explicit AccountView(QWidget *parent = nullptr);

    AccountViewDelegate *delegate = nullptr; // not owned; the screen

    // The chosen calling code without "+"; empty until a country is chosen.
    QString phone_code() const { return m_phoneCode; }
    void setPhone_code(const QString &code) { m_phoneCode = code; }

    ui::TextField *placeholder(const QString &text, FieldType type);
    ui::TextField *tfMessage() const { return m_tfMessage; }
    ui::TextField *tfPhone() const { return m_tfPhone; }
    ui::TextField *tfVerifyCode() const { return m_tfVerifyCode; }
    ui::TextField *tfPassword() const { return m_tfPassword; }
    ui::TextField *tfPwdAgain() const { return m_tfPwdAgain; }
    ui::Button *headerBtn() const { return m_headerBtn; }
    ui::Button *btnGetCode() const { return m_btnGetCode; }
    ui::Button *btnAffirm() const { return m_btnAffirm; }
    ui::Button *btnPrivacy() const { return m_btnPrivacy; }
    AccountCodeView *codeView() const;
    CodeCountdown *countdown() const { return m_countdown; }

    // The calling-code button's title, "+" and the code.
    void setHeaderTitle(const QString &title);

    void actionButtonEvent();
    // The request record of the fields as typed; none while a check fails.
    std::optional<AccRegisterParam> accountParam() const;
    void actionVerifyCode();
    void actionDown();
    void actionClause();
    void actionPrivacye();

    void accountCodeTime() override;

    // The message of the first check the fields fail, or a null text.
    QString firstFailure() const;

private:
    void createUI();
    ui::View *line();

    QString m_phoneCode;
    ui::TextField *m_tfMessage = nullptr;
    ui::TextField *m_tfPhone = nullptr;
    ui::TextField *m_tfVerifyCode = nullptr;
    ui::TextField *m_tfPassword = nullptr;
    ui::TextField *m_tfPwdAgain = nullptr;
    ui::Button *m_headerBtn = nullptr;
    ui::Button *m_btnGetCode = nullptr;
    ui::Button *m_btnAffirm = nullptr;
    ui::Button *m_btnPrivacy = nullptr;
    QPointer<AccountCodeView> m_codeView;
    CodeCountdown *m_countdown = nullptr;
};
