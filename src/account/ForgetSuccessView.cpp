/*
 * Builds the form for the new password and decides whether its input may go on. firstFailure is
 * the single gate: actionComplete shows its message as a toast or, when there is none, calls the
 * delegate, and accountParam runs it again before handing out the record. The screen fetches that
 * record during the delegate call, so both checks see the same fields.
 */
#include "account/ForgetSuccessView.h"

#include "account/AccountFormKit.h"
#include "account/AccountPasswordRule.h"
#include "account/ForgetSuccessViewDelegate.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/Theme.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/TextField.h"

namespace {

constexpr int kCompleteTop = 45;

} // namespace

ForgetSuccessView::ForgetSuccessView(QWidget *parent)
    : ui::View(parent) {
    createUI();
}

void ForgetSuccessView::createUI() {
    // Both password fields come from here, so neither can miss the secure entry setting.
    auto secureField = [this](const QString &placeholder, const QString &name) {
        ui::TextField *field = AccountFormKit::field(Theme::text(), placeholder, name, this);
        field->setSecureTextEntry(true);
        return field;
    };
    // Returns the separator so that the next row can be anchored to it; the rows are therefore
    // built from top to bottom.
    auto lineBelow = [this](QWidget *above) {
        ui::View *line = AccountFormKit::separator(this);
        ui::AnchorLayout::make(line, [above](ui::ConstraintMaker &make) {
            make.top().equalTo(ui::Anchor::bottom(above)).offset(AccountFormKit::kRowGap);
        });
        return line;
    };

    m_tfPassword =
        secureField(LocalizedText(QStringLiteral("新密码")), QStringLiteral("tfPassword"));
    ui::AnchorLayout::make(m_tfPassword, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(Theme::kSideInset);
        make.top().equalTo(this).offset(AccountFormKit::kFieldTop);
        make.right().equalTo(this).offset(-Theme::kSideInset);
    });
    ui::View *first = lineBelow(m_tfPassword);
    m_tfPwdAgain =
        secureField(LocalizedText(QStringLiteral("确认密码")), QStringLiteral("tfPwdAgain"));
    ui::AnchorLayout::make(m_tfPwdAgain, [this, first](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(Theme::kSideInset);
        make.top().equalTo(ui::Anchor::bottom(first)).offset(AccountFormKit::kRowGap);
        make.right().equalTo(this).offset(-Theme::kSideInset);
    });
    ui::View *second = lineBelow(m_tfPwdAgain);

    // The returned label is the anchor for the complete button, which starts 45 below it.
    ui::Label *hintKinds = AccountFormKit::passwordHints(this, m_tfPwdAgain, second);

    m_completeBtn = AccountFormKit::mainButton(
        LocalizedText(QStringLiteral("完成")), QStringLiteral("completeBtn"), this,
        [this] { actionComplete(); }, this);
    ui::AnchorLayout::make(m_completeBtn, [this, hintKinds](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(Theme::kSideInset);
        make.right().equalTo(this).offset(-Theme::kSideInset);
        make.top().equalTo(ui::Anchor::bottom(hintKinds)).offset(kCompleteTop);
        make.height().equalTo(Theme::kButtonHeight);
    });
}

QString ForgetSuccessView::firstFailure() const {
    const QString password = m_tfPassword->text();
    if (password.isEmpty())
        return LocalizedText(QStringLiteral("请输入密码"));
    if (m_tfPwdAgain->text().isEmpty())
        return LocalizedText(QStringLiteral("请再次输入密码"));
    // The comparison runs before the password rule: abc and abd give the mismatch message, while
    // abc typed twice goes on to AccountPasswordRule.
    if (m_tfPwdAgain->text() != password)
        return LocalizedText(QStringLiteral("两次密码输入不一致"));
    return AccountPasswordRule::failure(password);
}

void ForgetSuccessView::actionComplete() {
    const QString failure = firstFailure();
    // Success is a null text, not merely an empty one, so a failure with an empty message would
    // still stop the form.
    if (!failure.isNull()) {
        HUDProgress::showToastText(this, failure);
        return;
    }
    if (delegate)
        delegate->foregetPwd();
}

std::optional<AccRegisterParam> ForgetSuccessView::accountParam() const {
    // The checks run again because a caller may ask without the button being pressed; a returned
    // record therefore means that all four passed.
    if (!firstFailure().isNull())
        return std::nullopt;
    AccRegisterParam param;
    param.password = m_tfPassword->text();
    return param;
}
