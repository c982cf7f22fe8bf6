#include "account/ForgetSuccessView.h"

#include "account/AccountPasswordRule.h"
#include "account/ForgetSuccessViewDelegate.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace {

constexpr int kInset = 15;
constexpr int kTop = 20;
constexpr int kRowGap = 20;
constexpr int kLineHeight = 1;
constexpr int kHintTop = 15;
constexpr int kHintGap = 10;
constexpr int kCompleteTop = 45;
constexpr int kButtonHeight = 44;
constexpr qreal kButtonRadius = 4;

const QColor kTextColor = ui::Color::rgb(51, 51, 51);
const QColor kPlaceholderColor = ui::Color::rgb(119, 119, 119);
const QColor kLineColor = ui::Color::rgb(242, 242, 242);
const QColor kGrey = ui::Color::rgb(153, 153, 153);
const QColor kAccent = ui::Color::rgb(77, 184, 158);

QFont regular(qreal size) {
    return ui::Font::named(QStringLiteral("PingFangSC-Regular"), size);
}

} // namespace

ForgetSuccessView::ForgetSuccessView(QWidget *parent)
    : ui::View(parent) {
    createUI();
}

void ForgetSuccessView::createUI() {
    auto secureField = [this](const QString &placeholder, const QString &name) {
        ui::TextField *field =
            UIKitFactory::textFieldWithColor(kTextColor, regular(14), placeholder, this);
        field->setObjectName(name);
        field->setPlaceholderColor(kPlaceholderColor);
        field->setSecureTextEntry(true);
        return field;
    };
    auto lineBelow = [this](QWidget *above) {
        ui::View *line = UIKitFactory::viewWithColor(kLineColor, this);
        ui::AnchorLayout::make(line, [this, above](ui::ConstraintMaker &make) {
            make.left().right().equalTo(this);
            make.height().equalTo(kLineHeight);
            make.top().equalTo(ui::Anchor::bottom(above)).offset(kRowGap);
        });
        return line;
    };

    m_tfPassword =
        secureField(LocalizedText(QStringLiteral("新密码")), QStringLiteral("tfPassword"));
    ui::AnchorLayout::make(m_tfPassword, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kInset);
        make.top().equalTo(this).offset(kTop);
        make.right().equalTo(this).offset(-kInset);
    });
    ui::View *first = lineBelow(m_tfPassword);
    m_tfPwdAgain =
        secureField(LocalizedText(QStringLiteral("确认密码")), QStringLiteral("tfPwdAgain"));
    ui::AnchorLayout::make(m_tfPwdAgain, [this, first](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kInset);
        make.top().equalTo(ui::Anchor::bottom(first)).offset(kRowGap);
        make.right().equalTo(this).offset(-kInset);
    });
    ui::View *second = lineBelow(m_tfPwdAgain);

    ui::Label *hintLength = UIKitFactory::labelWithText(
        LocalizedText(QStringLiteral("- 密码长度为8-16位")), kGrey, regular(10), this);
    ui::AnchorLayout::make(hintLength, [this, second](ui::ConstraintMaker &make) {
        make.left().equalTo(m_tfPwdAgain);
        make.top().equalTo(ui::Anchor::bottom(second)).offset(kHintTop);
    });
    ui::Label *hintKinds = UIKitFactory::labelWithText(
        LocalizedText(QStringLiteral("- 密码必须包含字母、数字、符号中至少两种")), kGrey,
        regular(10), this);
    ui::AnchorLayout::make(hintKinds, [hintLength](ui::ConstraintMaker &make) {
        make.left().equalTo(hintLength);
        make.top().equalTo(ui::Anchor::bottom(hintLength)).offset(kHintGap);
    });

    m_completeBtn = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("完成")), Qt::white,
        ui::Font::named(QStringLiteral("PingFangSC-Medium"), 16), this,
        [this] { actionComplete(); }, this);
    m_completeBtn->setObjectName(QStringLiteral("completeBtn"));
    m_completeBtn->setBackgroundColor(kAccent);
    m_completeBtn->setCornerRadius(kButtonRadius);
    ui::AnchorLayout::make(m_completeBtn, [this, hintKinds](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kInset);
        make.right().equalTo(this).offset(-kInset);
        make.top().equalTo(ui::Anchor::bottom(hintKinds)).offset(kCompleteTop);
        make.height().equalTo(kButtonHeight);
    });
}

QString ForgetSuccessView::firstFailure() const {
    const QString password = m_tfPassword->text();
    if (password.isEmpty())
        return LocalizedText(QStringLiteral("请输入密码"));
    if (m_tfPwdAgain->text().isEmpty())
        return LocalizedText(QStringLiteral("请再次输入密码"));
    if (m_tfPwdAgain->text() != password)
        return LocalizedText(QStringLiteral("两次密码输入不一致"));
    return AccountPasswordRule::failure(password);
}

void ForgetSuccessView::actionComplete() {
    const QString failure = firstFailure();
    if (!failure.isNull()) {
        HUDProgress::showToastText(this, failure);
        return;
    }
    if (delegate)
        delegate->foregetPwd();
}

std::optional<AccRegisterParam> ForgetSuccessView::accountParam() const {
    if (!firstFailure().isNull())
        return std::nullopt;
    AccRegisterParam param;
    param.password = m_tfPassword->text();
    return param;
}
