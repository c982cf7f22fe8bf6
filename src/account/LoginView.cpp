/*
 * Builds the login form over a background picture and passes its input to the delegate; it does
 * not log in itself. Construction lays out the controls and at once requests an image captcha,
 * whose identifier is kept in m_rand and goes out with the typed characters. A tap on the picture
 * repeats that request. Registration and password reset open as separate navigation flows through
 * presentFlow, and a finished registration comes back through onLoginEvent, as a typed login does.
 */
#include "account/LoginView.h"

#include "account/CaptchaImageView.h"
#include "account/ForgetViewController.h"
#include "account/LoginImgRequest.h"
#include "account/LoginViewDelegate.h"
#include "account/RegisterViewController.h"
#include "app/shell/CustomNavigationController.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/NavigationItemMargin.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/BarButtonItem.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/TextField.h"

namespace {

// Separate from Theme::kSideInset, which the password reset forms use, so a change here moves this
// form alone.
constexpr qreal kSideInset = 35;
constexpr qreal kRegisterTop = 55;
constexpr qreal kReturnLeft = 20;
constexpr qreal kLogoTop = 80;
constexpr qreal kLogoSize = 85;
constexpr qreal kFieldToLine = 15;
constexpr qreal kLineToField = 25;
constexpr qreal kCodeWidth = 96;
constexpr qreal kCodeHeight = 30;
constexpr qreal kLoginCorner = 2;
constexpr qreal kLoginAboveForget = 15;
constexpr qreal kForgetAboveBottom = 150;
constexpr qreal kThirdImageSpacing = 5;
constexpr double kBackItemSpace = -2;
const QColor kLineColor = ui::Color::white(1.0, 0.3);

const QString kCaptchaPath = QStringLiteral("base/code-api/get-code");

ui::TextField *formField(const QString &placeholder, QWidget *parent) {
    ui::TextField *field = UIKitFactory::textFieldWithColor(
        Qt::white, Theme::regular(Theme::kTitleFontSize), placeholder, parent);
    field->setPlaceholderColor(Qt::white);
    return field;
}

ui::View *divider(QWidget *parent) {
    return UIKitFactory::viewWithColor(kLineColor, parent);
}

} // namespace

LoginView::LoginView(QWidget *parent)
    : ui::View(parent) {
    setObjectName(QStringLiteral("vLogin"));
    // The views must exist before the request goes out, since its reply is shown in m_codeImg.
    createUI();
    getData();
}

void LoginView::createUI() {
    // Made first, so the sibling widgets created after it are stacked above it.
    m_bgImg = UIKitFactory::imageViewWithNamed(QStringLiteral("account_login_background"), this);
    m_bgImg->setContentMode(ui::ImageView::ContentMode::ScaleAspectFill);
    // Aspect fill scales the picture past the view's edges when the proportions differ; clipping
    // cuts off the overhang.
    m_bgImg->setClipsToBounds(true);
    ui::AnchorLayout::make(m_bgImg,
                           [this](ui::ConstraintMaker &make) { make.edges().equalTo(this); });

    m_registerBtn = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("注册")), Qt::white, Theme::semibold(Theme::kBodyFontSize),
        this, [this] { actionGoRegistered(); }, this);
    m_registerBtn->setObjectName(QStringLiteral("registerBtn"));
    ui::AnchorLayout::make(m_registerBtn, [this](ui::ConstraintMaker &make) {
        make.right().equalTo(this).offset(-kSideInset);
        make.top().equalTo(this).offset(kRegisterTop);
    });

    ui::Button *returnBtn = UIKitFactory::buttonWithImage(
        QStringLiteral("account_login_return"), QStringLiteral("account_login_return"), this,
        [this] { actionReturn(); }, this);
    returnBtn->setObjectName(QStringLiteral("returnBtn"));
    ui::Window::setCloseControl(returnBtn);
    ui::AnchorLayout::make(returnBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kReturnLeft);
        // Tied to the register button's centre, so that button must be made first, and moving it
        // moves this one too.
        make.centerY().equalTo(m_registerBtn);
        make.width().equalTo(Theme::kReturnButtonSize);
        make.height().equalTo(Theme::kReturnButtonSize);
    });

    m_iconImage = UIKitFactory::imageViewWithNamed(QStringLiteral("account_logo_icon"), this);
    ui::AnchorLayout::make(m_iconImage, [this](ui::ConstraintMaker &make) {
        make.centerX().equalTo(this);
        make.top().equalTo(this).offset(kLogoTop);
        make.width().equalTo(kLogoSize);
        make.height().equalTo(kLogoSize);
    });

    // This line at half height is the anchor of the form. Password, line2 and phone are stacked
    // upwards from it, the captcha row and line3 downwards: with the row 25 below it, 30 high and
    // 15 above line3, line3 starts 70 below this line.
    ui::View *line1 = divider(this);
    ui::AnchorLayout::make(line1, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kSideInset);
        make.right().equalTo(this).offset(-kSideInset);
        make.centerY().equalTo(this);
        make.height().equalTo(Theme::kHairline);
    });

    m_tfPassword = formField(LocalizedText(QStringLiteral("密码")), this);
    m_tfPassword->setObjectName(QStringLiteral("tfPassword"));
    m_tfPassword->setSecureTextEntry(true);
    ui::AnchorLayout::make(m_tfPassword, [line1](ui::ConstraintMaker &make) {
        make.left().equalTo(line1);
        make.right().equalTo(line1);
        make.bottom().equalTo(ui::Anchor::top(line1)).offset(-kFieldToLine);
    });

    ui::View *line2 = divider(this);
    ui::AnchorLayout::make(line2, [this, line1](ui::ConstraintMaker &make) {
        make.left().equalTo(line1);
        make.width().equalTo(line1);
        make.height().equalTo(line1);
        make.bottom().equalTo(ui::Anchor::top(m_tfPassword)).offset(-kLineToField);
    });

    m_tfPhone = formField(LocalizedText(QStringLiteral("手机号码/邮箱")), this);
    m_tfPhone->setObjectName(QStringLiteral("tfPhone"));
    ui::AnchorLayout::make(m_tfPhone, [line2](ui::ConstraintMaker &make) {
        make.left().equalTo(line2);
        make.right().equalTo(line2);
        make.bottom().equalTo(ui::Anchor::top(line2)).offset(-kFieldToLine);
    });

    m_codeImg = new CaptchaImageView(this);
    m_codeImg->setObjectName(QStringLiteral("codeImg"));
    m_codeImg->setBackgroundColor(Qt::white);
    ui::AnchorLayout::make(m_codeImg, [line1](ui::ConstraintMaker &make) {
        make.top().equalTo(ui::Anchor::bottom(line1)).offset(kLineToField);
        make.right().equalTo(line1);
        make.width().equalTo(kCodeWidth);
        make.height().equalTo(kCodeHeight);
    });

    // An untitled, transparent button over the picture takes the taps; it is created after
    // m_codeImg so that it lies on top, and the accessible name stands in for the missing title.
    m_codeBtn = new ui::Button(this);
    m_codeBtn->setObjectName(QStringLiteral("codeBtn"));
    m_codeBtn->setAccessibleName(LocalizedText(QStringLiteral("验证码")));
    m_codeBtn->setBackgroundColor(Qt::transparent);
    connect(m_codeBtn, &ui::Button::clicked, this, &LoginView::actionImg);
    ui::AnchorLayout::make(m_codeBtn,
                           [this](ui::ConstraintMaker &make) { make.edges().equalTo(m_codeImg); });

    m_tfCode = formField(LocalizedText(QStringLiteral("验证码")), this);
    m_tfCode->setObjectName(QStringLiteral("tfCode"));
    // The field fills what the picture leaves: in a view 375 wide, line1 spans 305 and the picture
    // takes 96, so the field is 209 wide and touches it.
    ui::AnchorLayout::make(m_tfCode, [this, line1](ui::ConstraintMaker &make) {
        make.left().equalTo(line1);
        make.top().equalTo(ui::Anchor::bottom(line1)).offset(kLineToField);
        make.right().equalTo(ui::Anchor::left(m_codeBtn));
        make.height().equalTo(kCodeHeight);
    });

    ui::View *line3 = divider(this);
    ui::AnchorLayout::make(line3, [this, line1](ui::ConstraintMaker &make) {
        make.left().equalTo(line1);
        make.width().equalTo(line1);
        make.height().equalTo(line1);
        make.top().equalTo(ui::Anchor::bottom(m_tfCode)).offset(kFieldToLine);
    });

    // This button and the login button hang from the bottom edge while the fields hang from the
    // centre, so the space between the two groups changes with the view's height.
    m_forgetBtn = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("忘记密码")), Qt::white, Theme::regular(Theme::kBodyFontSize),
        this, [this] { actionForget(); }, this);
    m_forgetBtn->setObjectName(QStringLiteral("forgetBtn"));
    ui::AnchorLayout::make(m_forgetBtn, [this](ui::ConstraintMaker &make) {
        make.right().equalTo(this).offset(-kSideInset);
        make.bottom().equalTo(this).offset(-kForgetAboveBottom);
    });

    m_loginBtn = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("登录")), Qt::white, Theme::medium(Theme::kTitleFontSize),
        this, [this] { actionLogin(); }, this);
    m_loginBtn->setObjectName(QStringLiteral("loginBtn"));
    m_loginBtn->setBackgroundColor(Theme::accent());
    m_loginBtn->setCornerRadius(kLoginCorner);
    ui::AnchorLayout::make(m_loginBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kSideInset);
        make.right().equalTo(this).offset(-kSideInset);
        make.height().equalTo(Theme::kButtonHeight);
        make.bottom().equalTo(ui::Anchor::top(m_forgetBtn)).offset(-kLoginAboveForget);
    });
}

// Puts the image above the title on the buttons in m_btnsThird. The entries are QPointers, so a
// button destroyed in the meantime reads as null and is skipped.
void LoginView::layoutSubviews() {
    for (const QPointer<ui::Button> &button : m_btnsThird) {
        if (button)
            button->setImagePlacement(ui::Button::ImagePlacement::Top, kThirdImageSpacing);
    }
}

void LoginView::getData() {
    // The reply can arrive after the form is gone; the QPointer is then null and the handler
    // returns before it touches the form.
    QPointer<LoginView> self(this);
    SessionRequest::postWithParam<LoginImgRequest>(
        QZNoParam{}, kCaptchaPath,
        [self](const std::optional<QZError> &error, const std::optional<LoginImgRequest> &reply) {
            if (!self)
                return;
            // The reply is dereferenced just when handle returns true; otherwise setData is not
            // called and the captcha on screen stays in use with its identifier.
            if (ResponseToast::handle(self, error, reply))
                self->setData(reply->data);
        },
        this);
}

void LoginView::setData(const LoginImgResult &data) {
    // The captcha changes only once its picture shows, so the picture on screen and the kept
    // identifier always belong together.
    m_codeImg->showCaptcha(data.Imginline, [this, data] {
        // data is captured by copy: this can run after setData has returned, when the reply that
        // held it is gone.
        m_data = data;
        m_tuCode = data.tu_code;
        m_rand = data.rand;
    });
}

void LoginView::actionImg() {
    getData();
}

// Checks the password, then the captcha text, and stops at the first empty one: with both empty
// the password message shows. The phone or mail text goes to the delegate as typed. m_rand belongs
// to the picture last shown, not to the last one requested.
void LoginView::actionLogin() {
    const QString password = m_tfPassword->text();
    if (password.isEmpty()) {
        HUDProgress::showToastText(this, LocalizedText(QStringLiteral("请输入密码")));
        return;
    }
    if (m_tfCode->text().isEmpty()) {
        HUDProgress::showToastText(this, LocalizedText(QStringLiteral("请输入验证码")));
        return;
    }
    // The typed characters go with the login for the service to check against the picture.
    if (delegate)
        delegate->onLoginEvent(m_tfPhone->text(), password, m_tfCode->text(), m_rand);
}

// Serves two controls: this form's return button and the close item that presentFlow puts on a
// presented screen. For the latter the dismissal closes the flow above the login screen.
void LoginView::actionReturn() {
    if (ui::ViewController *screen = ViewExtension::viewController(this))
        screen->dismissViewController(true);
}

// A completed registration hands its phone and password to the form's delegate.
void LoginView::actionGoRegistered() {
    auto *screen = new RegisterViewController;
    // The registration screen keeps this callback and may outlive the form, hence the QPointer and
    // the check before the delegate is used.
    QPointer<LoginView> form(this);
    screen->blockRegister = [form](const QString &phone, const QString &, const QString &password) {
        // No captcha text or identifier is passed, unlike in actionLogin.
        if (form && form->delegate)
            form->delegate->onLoginEvent(phone, password);
    };
    presentFlow(screen, LocalizedText(QStringLiteral("手机号注册")));
}

void LoginView::actionForget() {
    presentFlow(new ForgetViewController, LocalizedText(QStringLiteral("忘记密码(1/2)")));
}

void LoginView::presentFlow(ui::ViewController *screen, const QString &title) {
    screen->setTitle(title);
    ui::BarButtonItem *close =
        UIKitFactory::itemWithImage(QStringLiteral("all_return"), QStringLiteral("all_return"),
                                    this, [this] { actionReturn(); });
    ui::Window::setCloseControl(qobject_cast<ui::Button *>(close->customView()));
    NavigationItemMargin::setLeftBarButtonItem(screen->navigationItem(), close, kBackItemSpace);
    auto *navigation = new CustomNavigationController(screen);
    ui::ViewController *top = ApplicationExtension::topViewController();
    // If there is no presenter or it refuses, the new navigation controller is on no screen, so it
    // is released here; deleteLater delays that until the event loop runs again.
    if (!top || !top->presentViewController(navigation, true))
        navigation->deleteLater();
}
