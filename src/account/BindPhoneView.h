#pragma once

#include "kit/net/BaseResponse.h"
#include "kit/net/QZError.h"
#include "platform/ui/views/View.h"

#include <optional>

class BindPhoneViewDelegate;
class CodeCountdown;
namespace ui {
class Button;
class TextField;
} // namespace ui

// The phone binding form: phone number, SMS code with its get-code button, and the bind
// button. It requests the code itself and hands a confirmed form to its delegate.
class BindPhoneView : public ui::View {
    Q_OBJECT
public:
    explicit BindPhoneView(QWidget *parent = nullptr);

    BindPhoneViewDelegate *delegate = nullptr; // not owned

    ui::TextField *tfPhone() const { return m_tfPhone; }
    ui::TextField *tfCode() const { return m_tfCode; }
    ui::Button *btnGetCode() const { return m_btnGetCode; }
    ui::Button *btnConfirm() const { return m_btnConfirm; }
    unsigned count() const;

    void actionGetCode();
    void actionConfirm();
    void actionBack();

private:
    void createUI();

    ui::TextField *m_tfPhone = nullptr;
    ui::TextField *m_tfCode = nullptr;
    ui::Button *m_btnGetCode = nullptr;
    ui::Button *m_btnConfirm = nullptr;
    CodeCountdown *m_timer = nullptr;
};
