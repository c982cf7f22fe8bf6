/*
 * Lays out the phone binding form around a centred bind button and handles its three actions. The
 * get-code button posts the SMS request from here and starts the countdown once the reply is
 * accepted. The bind button checks that a code was entered and hands phone and code to the
 * delegate, which does the actual binding. The back button dismisses the screen that holds the
 * view.
 */
#include "account/BindPhoneView.h"

#include "account/AccVerifyCodeParam.h"
#include "account/BindPhoneViewDelegate.h"
#include "account/CodeCountdown.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/ResponseToast.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/RequestHUD.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/TextField.h"

namespace {

constexpr qreal kBackWidth = 50;
constexpr qreal kConfirmWidthShare = 0.78;
// A share of the button's own width, not of the view's height.
constexpr qreal kConfirmHeightShare = 0.15;
constexpr qreal kConfirmCorner = 4;
constexpr qreal kLineOverhang = 5;
constexpr qreal kLineAboveConfirm = 35;
constexpr qreal kFieldAfterIcon = 10;
constexpr qreal kFieldHeight = 45;
constexpr qreal kEndInset = 5;
constexpr qreal kLineAboveField = 10;
const QColor kLineColor = ui::Color::rgb(234, 234, 234);

const QString kSmsPath = QStringLiteral("sms/index/sms-code");
constexpr qint64 kBindPhoneCode = 5;

// Gives both inputs the same colour and font; the caller adds name, keyboard and constraints.
ui::TextField *formField(const QString &placeholder, QWidget *parent) {
    return UIKitFactory::textFieldWithColor(Theme::gold(), Theme::regular(Theme::kRowTitleFontSize),
                                            placeholder, parent);
}

// A line reaching kLineOverhang beyond the bind button on both sides.
ui::View *line(ui::Button *confirm, QWidget *parent) {
    ui::View *view = UIKitFactory::viewWithColor(kLineColor, parent);
    // Sets only the sides and the height. The caller adds the vertical position in a second make
    // call, which adds to these constraints. The confirm button must exist by then, as both lines
    // take their width from it.
    ui::AnchorLayout::make(view, [confirm](ui::ConstraintMaker &make) {
        make.left().equalTo(confirm).offset(-kLineOverhang);
        make.right().equalTo(confirm).offset(kLineOverhang);
        make.height().equalTo(Theme::kHairline);
    });
    return view;
}

} // namespace

BindPhoneView::BindPhoneView(QWidget *parent)
    : ui::View(parent) {
    setObjectName(QStringLiteral("vBindPhone"));
    createUI();
}

// The countdown object holds the only count; the view keeps no copy that could drift from it.
unsigned BindPhoneView::count() const {
    return m_timer->count();
}

// Works upwards from the bind button in the centre: lower line, code row, upper line, phone row,
// logo. Each step anchors to the one before it, so the order of creation matters.
void BindPhoneView::createUI() {
    ui::Button *back = UIKitFactory::buttonWithImage(
        QStringLiteral("com_nav_back_nor"), QString(), this, [this] { actionBack(); }, this);
    back->setObjectName(QStringLiteral("btnBack"));
    ui::AnchorLayout::make(back, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this);
        make.top().equalTo(this).offset(ui::Screen::kStatusBarHeight);
        make.width().equalTo(kBackWidth);
        make.height().equalTo(ui::Screen::kNavigationBarHeight);
    });

    m_btnConfirm = UIKitFactory::buttonWithTitle(
        QStringLiteral("绑定手机号"), Qt::white, Theme::regular(Theme::kBodyFontSize), this,
        [this] { actionConfirm(); }, this);
    m_btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    m_btnConfirm->setBackgroundColor(Theme::gold());
    m_btnConfirm->setCornerRadius(kConfirmCorner);
    // Both sizes follow the view's width. A view 400 wide gives a button of 400 * 0.78 = 312 by
    // 312 * 0.15 = 46.8.
    ui::AnchorLayout::make(m_btnConfirm, [this](ui::ConstraintMaker &make) {
        make.center().equalTo(this);
        make.width().equalTo(this).multipliedBy(kConfirmWidthShare);
        make.height().equalTo(ui::Anchor::width(m_btnConfirm)).multipliedBy(kConfirmHeightShare);
    });

    ui::View *lowerLine = line(m_btnConfirm, this);
    ui::AnchorLayout::make(lowerLine, [this](ui::ConstraintMaker &make) {
        make.bottom().equalTo(ui::Anchor::top(m_btnConfirm)).offset(-kLineAboveConfirm);
    });

    ui::ImageView *codeIcon =
        UIKitFactory::imageViewWithNamed(QStringLiteral("acc_icon_code"), this);
    m_tfCode = formField(QStringLiteral("请输入验证码"), this);
    m_tfCode->setObjectName(QStringLiteral("tfCode"));
    m_btnGetCode = UIKitFactory::buttonWithTitle(
        QStringLiteral("获取验证码"), Theme::gold(), Theme::regular(Theme::kDetailFontSize), this,
        [this] { actionGetCode(); }, this);
    m_btnGetCode->setObjectName(QStringLiteral("btnGetCode"));
    m_btnGetCode->setTitleColor(Theme::disabledTitle(), ui::Button::Disabled);
    // The field takes its left and right edges from the icon and the get-code button, while those
    // two take their vertical centre from the field. The references run both ways but on different
    // axes, so they form no cycle. All three widgets are created before this call for that reason.
    ui::AnchorLayout::make(m_tfCode, [this, codeIcon, lowerLine](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(codeIcon)).offset(kFieldAfterIcon);
        make.right().equalTo(ui::Anchor::left(m_btnGetCode)).offset(-kEndInset);
        make.bottom().equalTo(ui::Anchor::top(lowerLine));
        make.height().equalTo(kFieldHeight);
    });
    ui::AnchorLayout::make(codeIcon, [this, lowerLine](ui::ConstraintMaker &make) {
        make.left().equalTo(lowerLine);
        make.centerY().equalTo(m_tfCode);
    });
    // Has no width constraint, so the code field beside it gives way when the button's title
    // changes width.
    ui::AnchorLayout::make(m_btnGetCode, [this, lowerLine](ui::ConstraintMaker &make) {
        make.right().equalTo(lowerLine).offset(-kEndInset);
        make.centerY().equalTo(m_tfCode);
    });

    ui::View *upperLine = line(m_btnConfirm, this);
    ui::AnchorLayout::make(upperLine, [this](ui::ConstraintMaker &make) {
        make.bottom().equalTo(ui::Anchor::top(m_tfCode)).offset(-kLineAboveField);
    });

    ui::ImageView *phoneIcon =
        UIKitFactory::imageViewWithNamed(QStringLiteral("acc_icon_phone"), this);
    m_tfPhone = formField(QStringLiteral("输入手机号"), this);
    m_tfPhone->setObjectName(QStringLiteral("tfPhone"));
    m_tfPhone->setKeyboardType(ui::TextField::KeyboardType::Number);
    // No button shares this row, so the field runs to the end of the line, less the same inset
    // that the get-code button keeps.
    ui::AnchorLayout::make(m_tfPhone, [phoneIcon, upperLine](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(phoneIcon)).offset(kFieldAfterIcon);
        make.right().equalTo(upperLine).offset(-kEndInset);
        make.bottom().equalTo(ui::Anchor::top(upperLine));
        make.height().equalTo(kFieldHeight);
    });
    ui::AnchorLayout::make(phoneIcon, [this, upperLine](ui::ConstraintMaker &make) {
        make.left().equalTo(upperLine);
        make.centerY().equalTo(m_tfPhone);
    });

    // The logo sits in the middle of the space above the phone field.
    ui::View *logoSpace = new ui::View(this);
    logoSpace->setBackgroundColor(Qt::transparent);
    // This helper covers the full width from the top of the view down to the phone field, the back
    // button's area included. Without the attribute it would take the mouse events meant for
    // widgets beneath it.
    logoSpace->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::AnchorLayout::make(logoSpace, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this);
        make.right().equalTo(this);
        make.top().equalTo(this);
        make.bottom().equalTo(ui::Anchor::top(m_tfPhone));
    });
    ui::ImageView *logo = UIKitFactory::imageViewWithNamed(QStringLiteral("acc_login_logo"), this);
    logo->setObjectName(QStringLiteral("logo"));
    // With the phone field's top at 300 the logo's centre lies at 150, and it moves along when the
    // form below shifts.
    ui::AnchorLayout::make(logo, [this, logoSpace](ui::ConstraintMaker &make) {
        make.centerX().equalTo(this);
        make.centerY().equalTo(logoSpace);
    });
    // The back button was created first, so the later siblings would lie over it. Raising it has
    // to come after they are all added.
    back->raise();

    // Needs the finished get-code button. Made last, but still within the constructor, so count
    // and actionGetCode can use it without a null check.
    m_timer = new CodeCountdown(m_btnGetCode, CodeCountdown::plainTitles(), this);
}

// Looks up the holding screen at the tap, so the view needs no pointer to it. Outside a screen the
// lookup gives null and the tap does nothing. The delegate is not told.
void BindPhoneView::actionBack() {
    if (ui::ViewController *screen = ViewExtension::viewController(this))
        screen->dismissViewController(true);
}

// Sends the number as typed at the moment of the tap. Editing the field while the request runs
// does not change what was sent.
void BindPhoneView::actionGetCode() {
    AccVerifyCodeParam param;
    param.phone = m_tfPhone->text();
    param.setCType(kBindPhoneCode);
    QZApiRequest::postWithParam<BaseResponse>(
        param, kSmsPath,
        RequestHUD::wrap<BaseResponse>(
            this, QString(),
            [this](const std::optional<QZError> &error, const std::optional<BaseResponse> &reply) {
                // A false result ends the callback before the countdown, so a failed request
                // leaves the user free to ask for a code again.
                if (!ResponseToast::handle(this, error, reply))
                    return;
                m_timer->handleTimer();
                HUDProgress::showToastText(this, QStringLiteral("验证码已发送，请注意查收"));
            }),
        this);
}

// The code is read once, so the text that was checked is the text handed over. The phone number is
// passed on as typed.
void BindPhoneView::actionConfirm() {
    const QString code = m_tfCode->text();
    if (code.isEmpty()) {
        // Reuses the field's placeholder as the message, so changing that placeholder also changes
        // this toast.
        HUDProgress::showToastText(this, m_tfCode->placeholder());
        return;
    }
    if (delegate)
        delegate->onBindEvent(m_tfPhone->text(), code);
}
