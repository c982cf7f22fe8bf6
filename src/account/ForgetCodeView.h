#pragma once

#include "account/AccountCodeViewDelegate.h"
#include "platform/ui/views/View.h"

#include <QPointer>

class AccountCodeView;
class CodeCountdown;
namespace ui {
class Button;
class TextField;
} // namespace ui

// Step 1 of the password reset: the phone number and the SMS code (asked through the captcha
// dialog); the next button opens step 2 with both. The code is checked by the reset itself.
class ForgetCodeView : public ui::View, public AccountCodeViewDelegate {
    Q_OBJECT
public:
    explicit ForgetCodeView(QWidget *parent = nullptr);

    ui::TextField *tfPhone() const { return m_tfPhone; }
    ui::TextField *tfVerifyCode() const { return m_tfVerifyCode; }
    ui::Button *btnGetCode() const { return m_btnGetCode; }
    ui::Button *nextBtn() const { return m_nextBtn; }
    AccountCodeView *codeView() const;
    CodeCountdown *countdown() const { return m_countdown; }

    void actionVerifyCode();
    void actionNext();
    // Step 2's back item: closes what this form's screen presented.
    void actionReturn();

    void accountCodeTime() override;

private:
    void createUI();

    ui::TextField *m_tfPhone = nullptr;
    ui::TextField *m_tfVerifyCode = nullptr;
    ui::Button *m_btnGetCode = nullptr;
    ui::Button *m_nextBtn = nullptr;
    QPointer<AccountCodeView> m_codeView;
    CodeCountdown *m_countdown = nullptr;
};
