#pragma once

#include "account/AccountCodeViewDelegate.h"
#include "app/shell/BaseViewController.h"

#include <QPointer>
#include <memory>

#include "account/AccountCodeView.h"
class CodeCountdown;
class QZTableTextFieldItem;
class QZTableView;
namespace ui {
class Button;
class View;
} // namespace ui

// Moves the account to another mobile number, proven by an SMS code of the phone-change kind
// that the captcha dialog requests. An accepted change makes the number the login name.
class MorePhoneChangeVC : public BaseViewController, public AccountCodeViewDelegate {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    QZTableView *tableView() const { return m_tableView; }
    ui::Button *btnGetCode() const { return m_btnGetCode; }
    AccountCodeView *codeView() const { return m_codeView; }
    QString strPhone() const { return m_strPhone; }
    QString strCode() const { return m_strCode; }
    unsigned count() const;

    std::shared_ptr<QZTableTextFieldItem> itemTextField(const QString &text,
                                                        const QString &placeholder) const;
    void actionVerifyCode();
    void actionSave();
    void handleTimer();

    // AccountCodeViewDelegate
    void accountCodeTime() override;

protected:
    void viewDidLoad() override;

private:
    void createUI() override;
    void setupData();

    QZTableView *m_tableView = nullptr;
    ui::View *m_vFooter = nullptr;
    ui::Button *m_btnGetCode = nullptr;
    CodeCountdown *m_countdown = nullptr;
    QPointer<AccountCodeView> m_codeView;
    QString m_strPhone;
    QString m_strCode;
};
