#pragma once

#include "account/AccRegisterParam.h"
#include "platform/ui/views/View.h"

#include <optional>

class ForgetSuccessViewDelegate;
namespace ui {
class Button;
class TextField;
} // namespace ui

// Step 2 of the password reset: the new password twice and the complete button.
class ForgetSuccessView : public ui::View {
    Q_OBJECT
public:
    explicit ForgetSuccessView(QWidget *parent = nullptr);

    ForgetSuccessViewDelegate *delegate = nullptr; // not owned; the screen

    ui::TextField *tfPassword() const { return m_tfPassword; }
    ui::TextField *tfPwdAgain() const { return m_tfPwdAgain; }
    ui::Button *completeBtn() const { return m_completeBtn; }

    void actionComplete();
    // The record with only the typed new password; none while a check fails.
    std::optional<AccRegisterParam> accountParam() const;
    // The message of the first check the fields fail, or a null text.
    QString firstFailure() const;

private:
    void createUI();

    ui::TextField *m_tfPassword = nullptr;
    ui::TextField *m_tfPwdAgain = nullptr;
    ui::Button *m_completeBtn = nullptr;
};
