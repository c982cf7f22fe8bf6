/*
 * Lays out the first reset form and moves its input on to the second step. The get-code button
 * opens the captcha dialog with the typed phone number, and the accountCodeTime callback starts
 * the countdown on that button. The next button copies the phone and code into a new step 2 screen
 * and presents it; the form itself sends no reset request.
 */
#include "account/ForgetCodeView.h"

#include "account/AccountCodeView.h"
#include "account/AccountFormKit.h"
#include "account/CodeCountdown.h"
#include "account/ForgetSuccessController.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/Theme.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/TextField.h"

namespace {

constexpr int kNextTop = 50;
constexpr qint64 kResetCode = 2;

} // namespace

ForgetCodeView::ForgetCodeView(QWidget *parent)
    : ui::View(parent) {
    createUI();
}

void ForgetCodeView::createUI() {
    m_tfPhone = AccountFormKit::field(Theme::text(), LocalizedText(QStringLiteral("手机号")),
                                      QStringLiteral("tfPhone"), this);
    m_tfPhone->setKeyboardType(ui::TextField::KeyboardType::Number);
    ui::AnchorLayout::make(m_tfPhone, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(Theme::kSideInset);
        make.top().equalTo(this).offset(AccountFormKit::kFieldTop);
        make.right().equalTo(this).offset(-Theme::kSideInset);
    });
    ui::View *line = AccountFormKit::separator(this);
    ui::AnchorLayout::make(line, [this](ui::ConstraintMaker &make) {
        make.top().equalTo(ui::Anchor::bottom(m_tfPhone)).offset(AccountFormKit::kRowGap);
    });

    // The button is made before the code field, whose right edge is tied to it, and before the
    // countdown, which takes its pointer.
    m_btnGetCode = AccountFormKit::getCodeButton(
        this, [this] { actionVerifyCode(); }, this);
    ui::AnchorLayout::make(m_btnGetCode, [this, line](ui::ConstraintMaker &make) {
        make.right().equalTo(this).offset(-Theme::kSideInset);
        make.top().equalTo(ui::Anchor::bottom(line)).offset(AccountFormKit::kRowGap);
    });
    m_countdown = new CodeCountdown(m_btnGetCode, CodeCountdown::plainTitles(), this);

    m_tfVerifyCode = AccountFormKit::field(Theme::text(), LocalizedText(QStringLiteral("验证码")),
                                           QStringLiteral("tfVerifyCode"), this);
    ui::AnchorLayout::make(m_tfVerifyCode, [this, line](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(Theme::kSideInset);
        make.top().equalTo(ui::Anchor::bottom(line)).offset(AccountFormKit::kRowGap);
        // The field ends where the button begins, so the two stay apart whether the title reads
        // 获取验证码 or 60秒.
        make.right().equalTo(ui::Anchor::left(m_btnGetCode));
    });

    m_nextBtn = AccountFormKit::mainButton(
        LocalizedText(QStringLiteral("下一步")), QStringLiteral("nextBtn"), this,
        [this] { actionNext(); }, this);
    ui::AnchorLayout::make(m_nextBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(Theme::kSideInset);
        make.right().equalTo(this).offset(-Theme::kSideInset);
        make.top().equalTo(ui::Anchor::bottom(m_btnGetCode)).offset(kNextTop);
        make.height().equalTo(Theme::kButtonHeight);
    });
}

void ForgetCodeView::actionVerifyCode() {
    // m_codeView is a QPointer, so once the dialog is destroyed codeView() returns null instead of
    // a stale pointer.
    AccountFormKit::openCodeDialog(this, m_codeView, this, m_tfPhone->text(), kResetCode);
}

void ForgetCodeView::actionNext() {
    if (m_tfVerifyCode->text().isEmpty()) {
        HUDProgress::showToastText(this, LocalizedText(QStringLiteral("请输入验证码")));
        return;
    }
    auto *step2 = new ForgetSuccessController;
    step2->setTitle(LocalizedText(QStringLiteral("忘记密码(2/2)")));
    // These are copies taken at the tap: later edits in this form do not reach step 2, which reads
    // both when it sends the reset.
    step2->phoneStr = m_tfPhone->text();
    step2->codeStr = m_tfVerifyCode->text();
    // The back action belongs to this form, not to step 2, so the dismissal starts from the screen
    // underneath.
    AccountFormKit::presentWithBackItem(step2, this, [this] { actionReturn(); });
}

void ForgetCodeView::actionReturn() {
    // A form that is in no screen has nothing to dismiss, so a null result is skipped.
    if (ui::ViewController *screen = ViewExtension::viewController(this))
        screen->dismissViewController(true);
}

void ForgetCodeView::accountCodeTime() {
    // handleTimer sets the full 60 seconds also when a count is running, so a second callback
    // restarts the wait.
    m_countdown->handleTimer();
}

AccountCodeView *ForgetCodeView::codeView() const {
    return m_codeView;
}
