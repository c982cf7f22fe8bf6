#include "account/ForgetCodeView.h"

#include "account/AccountCodeView.h"
#include "account/CodeCountdown.h"
#include "account/ForgetSuccessController.h"
#include "app/shell/CustomNavigationController.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/NavigationItemMargin.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextField.h"

namespace {

constexpr int kInset = 15;
constexpr int kTop = 20;
constexpr int kRowGap = 20;
constexpr int kLineHeight = 1;
constexpr int kNextTop = 50;
constexpr int kButtonHeight = 44;
constexpr qreal kButtonRadius = 4;
constexpr double kBackItemSpace = -2;
constexpr qint64 kResetCode = 2;

const QColor kTextColor = ui::Color::rgb(51, 51, 51);
const QColor kPlaceholderColor = ui::Color::rgb(119, 119, 119);
const QColor kLineColor = ui::Color::rgb(242, 242, 242);
const QColor kLinkColor = ui::Color::rgb(69, 109, 203);
const QColor kDisabledColor = ui::Color::rgb(198, 189, 186);
const QColor kAccent = ui::Color::rgb(77, 184, 158);

QFont regular(qreal size) {
    return ui::Font::named(QStringLiteral("PingFangSC-Regular"), size);
}

} // namespace

ForgetCodeView::ForgetCodeView(QWidget *parent)
    : ui::View(parent) {
    createUI();
}

void ForgetCodeView::createUI() {
    m_tfPhone = UIKitFactory::textFieldWithColor(kTextColor, regular(14),
                                                 LocalizedText(QStringLiteral("手机号")), this);
    m_tfPhone->setObjectName(QStringLiteral("tfPhone"));
    m_tfPhone->setPlaceholderColor(kPlaceholderColor);
    m_tfPhone->setKeyboardType(ui::TextField::KeyboardType::Number);
    ui::AnchorLayout::make(m_tfPhone, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kInset);
        make.top().equalTo(this).offset(kTop);
        make.right().equalTo(this).offset(-kInset);
    });
    ui::View *line = UIKitFactory::viewWithColor(kLineColor, this);
    ui::AnchorLayout::make(line, [this](ui::ConstraintMaker &make) {
        make.left().right().equalTo(this);
        make.height().equalTo(kLineHeight);
        make.top().equalTo(ui::Anchor::bottom(m_tfPhone)).offset(kRowGap);
    });

    m_btnGetCode = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("获取验证码")), kLinkColor, regular(14), this,
        [this] { actionVerifyCode(); }, this);
    m_btnGetCode->setObjectName(QStringLiteral("btnGetCode"));
    m_btnGetCode->setTitleColor(kDisabledColor, ui::Button::Disabled);
    ui::AnchorLayout::make(m_btnGetCode, [this, line](ui::ConstraintMaker &make) {
        make.right().equalTo(this).offset(-kInset);
        make.top().equalTo(ui::Anchor::bottom(line)).offset(kRowGap);
    });
    m_countdown = new CodeCountdown(m_btnGetCode, CodeCountdown::plainTitles(), this);

    m_tfVerifyCode = UIKitFactory::textFieldWithColor(
        kTextColor, regular(14), LocalizedText(QStringLiteral("验证码")), this);
    m_tfVerifyCode->setObjectName(QStringLiteral("tfVerifyCode"));
    m_tfVerifyCode->setPlaceholderColor(kPlaceholderColor);
    ui::AnchorLayout::make(m_tfVerifyCode, [this, line](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kInset);
        make.top().equalTo(ui::Anchor::bottom(line)).offset(kRowGap);
        make.right().equalTo(ui::Anchor::left(m_btnGetCode));
    });

    m_nextBtn = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("下一步")), Qt::white,
        ui::Font::named(QStringLiteral("PingFangSC-Medium"), 16), this, [this] { actionNext(); },
        this);
    m_nextBtn->setObjectName(QStringLiteral("nextBtn"));
    m_nextBtn->setBackgroundColor(kAccent);
    m_nextBtn->setCornerRadius(kButtonRadius);
    ui::AnchorLayout::make(m_nextBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kInset);
        make.right().equalTo(this).offset(-kInset);
        make.top().equalTo(ui::Anchor::bottom(m_btnGetCode)).offset(kNextTop);
        make.height().equalTo(kButtonHeight);
    });
}

void ForgetCodeView::actionVerifyCode() {
    if (m_tfPhone->text().isEmpty()) {
        HUDProgress::showToastText(this, LocalizedText(QStringLiteral("请输入手机号")));
        return;
    }
    if (m_codeView)
        m_codeView->deleteLater();
    m_codeView = new AccountCodeView;
    m_codeView->delegate = this;
    m_codeView->showIn(this);
    m_codeView->setPhoneStr(m_tfPhone->text());
    m_codeView->setCType(kResetCode);
}

void ForgetCodeView::actionNext() {
    if (m_tfVerifyCode->text().isEmpty()) {
        HUDProgress::showToastText(this, LocalizedText(QStringLiteral("请输入验证码")));
        return;
    }
    auto *step2 = new ForgetSuccessController;
    step2->setTitle(LocalizedText(QStringLiteral("忘记密码(2/2)")));
    NavigationItemMargin::setLeftBarButtonItem(
        step2->navigationItem(),
        UIKitFactory::itemWithImage(QStringLiteral("all_return"), QStringLiteral("all_return"),
                                    this, [this] { actionReturn(); }),
        kBackItemSpace);
    step2->phoneStr = m_tfPhone->text();
    step2->codeStr = m_tfVerifyCode->text();
    auto *navigation = new CustomNavigationController(step2);
    if (ui::ViewController *top = ApplicationExtension::topViewController())
        top->presentViewController(navigation, true);
    else
        navigation->deleteLater();
}

void ForgetCodeView::actionReturn() {
    if (ui::ViewController *screen = ViewExtension::viewController(this))
        screen->dismissViewController(true);
}

void ForgetCodeView::accountCodeTime() {
    m_countdown->handleTimer();
}

AccountCodeView *ForgetCodeView::codeView() const {
    return m_codeView;
}
