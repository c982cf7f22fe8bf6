/*
 * Builds a captcha card over a dimmed host view and sends the characters typed into it with one of
 * two requests. Setting the phone number starts getData, whose reply passes through setData, so
 * that the picture on screen and the identifier in m_rand change together. actionSure then picks
 * the SMS or the feedback request by m_strType; both share the m_sending flag and end in
 * finishSending. The kind, phone code, remark and feedback record are read only on confirm, so the
 * host may set them after the dialog shows. Replies hold the dialog through a QPointer, since it
 * may be deleted while a request runs.
 */
#include "account/AccountCodeView.h"

#include "account/AccVerifyCodeParam.h"
#include "account/AccountCodeViewDelegate.h"
#include "account/CaptchaImageView.h"
#include "account/LoginImgRequest.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/net/URLErrorCode.h"
#include "kit/ui/AlertExtension.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/TextField.h"

#include <QApplication>
#include <QPointer>

namespace {

// The fixed parts below add up to 20 + 15 + 90 + 15 + 40 + 25 = 205 of the 295, which leaves 90
// for the title, the main button and the bottom margin. Nothing is anchored to the card's bottom,
// so a taller row needs a taller card.
const QSizeF kCardSize(305, 295);
constexpr qreal kCardCorner = 4;
constexpr qreal kTitleTop = 20;
constexpr qreal kImageTop = 15;
// Applied on both sides: the picture, and the code field that follows its edges, are 305 - 2 * 25
// = 255 wide.
constexpr qreal kImageInset = 25;
constexpr qreal kImageHeight = 90;
constexpr qreal kCodeTop = 15;
constexpr qreal kCodeHeight = 40;
constexpr qreal kSureInset = 55;
constexpr qreal kSureTop = 25;
constexpr qreal kSureCorner = 22;
constexpr qreal kCancelGap = 18;
constexpr qreal kCancelSize = 22;
const QColor kPlaceholder = ui::Color::rgb(169, 169, 169);
const QColor kFieldBackground = ui::Color::rgb(216, 216, 216);
const QString kDefaultPhoneCode = QStringLiteral("86");

const QString kCaptchaPath = QStringLiteral("base/code-api/get-code");
const QString kSmsPath = QStringLiteral("sms/index/sms-code");
const QString kFeedbackPath = QStringLiteral("feedback/feedback-api/create");

} // namespace

AccountCodeView::AccountCodeView(QWidget *parent)
    : ui::PopupView(Kind::Alert, parent) {
    setObjectName(QStringLiteral("accountCodeView"));
    setAnimation(Animation::Fade);
    // A stray tap beside the card must not throw away the characters typed so far.
    setHidesOnOutsideTap(false);
    setDimColor(Theme::darkTitle(0.5));
    createUI();
    // Takes the focus from a field of the form behind, so that typing no longer lands there. A
    // focused widget outside the key window is left alone.
    if (ui::Window *key = ui::Window::keyWindow()) {
        QWidget *focused = QApplication::focusWidget();
        if (focused && key->isAncestorOf(focused))
            focused->clearFocus();
    }
}

// The rows form a chain, each anchored to the bottom of the one above, so a view has to exist
// before the row that refers to it is laid out.
void AccountCodeView::createUI() {
    setContentSize(kCardSize);
    ui::View *card = contentView();
    card->setObjectName(QStringLiteral("codeCard"));
    card->setBackgroundColor(Qt::white);
    card->setCornerRadius(kCardCorner);

    m_titleLabel = UIKitFactory::labelWithText(QStringLiteral("验证码"), Qt::black,
                                               Theme::medium(Theme::kBodyFontSize), card);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    ui::AnchorLayout::make(m_titleLabel, [card](ui::ConstraintMaker &make) {
        make.centerX().equalTo(card);
        make.top().equalTo(card).offset(kTitleTop);
    });

    m_imgView = new CaptchaImageView(card);
    m_imgView->setObjectName(QStringLiteral("imgView"));
    ui::AnchorLayout::make(m_imgView, [this, card](ui::ConstraintMaker &make) {
        make.top().equalTo(ui::Anchor::bottom(m_titleLabel)).offset(kImageTop);
        make.left().equalTo(card).offset(kImageInset);
        make.right().equalTo(card).offset(-kImageInset);
        make.height().equalTo(kImageHeight);
    });

    // A transparent button over the whole picture: tapping the captcha asks for a new one. It is
    // made after the picture because later siblings stack on top in Qt and get the click.
    m_codeBtn = new ui::Button(card);
    m_codeBtn->setObjectName(QStringLiteral("codeBtn"));
    m_codeBtn->setAccessibleName(LocalizedText(QStringLiteral("验证码")));
    m_codeBtn->setBackgroundColor(Qt::transparent);
    connect(m_codeBtn, &ui::Button::clicked, this, &AccountCodeView::getData);
    ui::AnchorLayout::make(m_codeBtn,
                           [this](ui::ConstraintMaker &make) { make.edges().equalTo(m_imgView); });

    m_codeView =
        UIKitFactory::textFieldWithColor(Qt::black, Theme::medium(Theme::kDetailFontSize),
                                         LocalizedText(QStringLiteral("请输入图片中的字符")), card);
    m_codeView->setObjectName(QStringLiteral("codeView"));
    m_codeView->setAlignment(Qt::AlignCenter);
    m_codeView->setPlaceholderColor(kPlaceholder);
    m_codeView->setBackgroundColor(kFieldBackground);
    ui::AnchorLayout::make(m_codeView, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_imgView);
        make.right().equalTo(m_imgView);
        make.top().equalTo(ui::Anchor::bottom(m_imgView)).offset(kCodeTop);
        make.height().equalTo(kCodeHeight);
    });

    m_sureBtn = UIKitFactory::buttonWithTitle(
        QStringLiteral("确定"), Qt::white, Theme::medium(Theme::kTitleFontSize), this,
        [this] { actionSure(); }, card);
    m_sureBtn->setObjectName(QStringLiteral("sureBtn"));
    m_sureBtn->setBackgroundColor(Theme::accent());
    m_sureBtn->setCornerRadius(kSureCorner);
    ui::AnchorLayout::make(m_sureBtn, [this, card](ui::ConstraintMaker &make) {
        make.left().equalTo(card).offset(kSureInset);
        make.right().equalTo(card).offset(-kSureInset);
        make.height().equalTo(Theme::kButtonHeight);
        make.top().equalTo(ui::Anchor::bottom(m_codeView)).offset(kSureTop);
    });

    // Below the card, on the overlay; placed in layoutSubviews.
    m_cancelBtn = UIKitFactory::buttonWithImage(
        QStringLiteral("card_detail_cancel"), QStringLiteral("card_detail_cancel"), this,
        [this] { actionCancel(); }, this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
}

void AccountCodeView::layoutSubviews() {
    ui::PopupView::layoutSubviews();
    // The button is the last thing createUI makes; a layout pass before that has nothing to place.
    if (!m_cancelBtn)
        return;
    const QRect card = contentView()->geometry();
    // QRect counts in whole pixels and its bottom() is top + height - 1, hence the + 1: a card at
    // y 100, 295 high, gives 394 + 1 + 18 = 413. The + 0.5 corrects center() for the odd width: at
    // x 35 it answers 187 while the middle is 187.5, so the button's left edge is 176.5 before
    // rounding.
    m_cancelBtn->setGeometry(QRectF(card.center().x() - kCancelSize / 2 + 0.5,
                                    card.bottom() + 1 + kCancelGap, kCancelSize, kCancelSize)
                                 .toRect());
}

void AccountCodeView::showIn(QWidget *host) {
    ui::PopupView::showIn(host, false);
}

// The number is not compared with the earlier one: setting the same number again still requests a
// new captcha.
void AccountCodeView::setPhoneStr(const QString &phone) {
    m_phoneStr = phone;
    getData();
}

void AccountCodeView::getData() {
    AccVerifyCodeParam param;
    // Only the number is filled in. The kind may not be known yet, as openCodeDialog sets it after
    // the number.
    param.phone = m_phoneStr;
    QPointer<AccountCodeView> self(this);
    SessionRequest::postWithParam<LoginImgRequest>(
        param, kCaptchaPath,
        [self](const std::optional<QZError> &error, const std::optional<LoginImgRequest> &reply) {
            // A failed or refused answer ends here, and the picture and identifier already held
            // stay as they are.
            if (self && ResponseToast::handle(self, error, reply))
                self->setData(reply->data);
        },
        this);
}

void AccountCodeView::setData(const LoginImgResult &data) {
    // The identifier changes only once its picture shows.
    m_imgView->showCaptcha(data.Imginline, [this, data] {
        m_data = data;
        // Both confirm requests send this beside the typed characters, so it has to belong to the
        // picture the user is reading.
        m_rand = data.rand;
    });
}

void AccountCodeView::actionSure() {
    // Every other value, the default 0 included, takes the SMS path.
    if (m_strType == kFeedbackMode)
        sendFeedback();
    else
        sendSmsCode();
}

void AccountCodeView::sendSmsCode() {
    // One request at a time: a second confirm while one runs would send a second code.
    if (m_sending)
        return;
    m_sending = true;
    AccVerifyCodeParam param;
    param.phone = m_phoneStr;
    // Kind 2 puts "reset" into `type`, while the request's own `cType` stays 0. A host that never
    // set a kind leaves `type` empty.
    param.setCType(m_cType);
    // A host that never calls setPhone_code sends "86".
    param.phone_code = m_phoneCode.isEmpty() ? kDefaultPhoneCode : m_phoneCode;
    param.tu_code = m_codeView->text();
    param.rand = m_rand;
    QPointer<AccountCodeView> self(this);
    QZApiRequest::postWithParam<BaseResponse>(
        param, kSmsPath,
        [self](const std::optional<QZError> &error, const std::optional<BaseResponse> &reply) {
            if (!self)
                return;
            // Runs before any other handling of the reply, because it also frees the dialog for
            // the next confirm.
            if (!self->finishSending(error, reply)) {
                // The dialog always says why no code came, even when the reply does not.
                if (ResponseToast::textFor(error, reply ? &*reply : nullptr).isEmpty())
                    HUDProgress::showToastText(self,
                                               LocalizedText(URLErrorCode::urlErrorDescribe(
                                                   QZError{QZError::BadServerResponse, {}, 0})));
                // The dialog stays open with its text, and m_sending is already false, so the user
                // can confirm again.
                return;
            }
            HUDProgress::showToastText(self,
                                       LocalizedText(QStringLiteral("验证码已发送，请注意查收")));
            // The countdown starts only for a code that went out, so a refusal can be retried.
            if (self->delegate)
                self->delegate->accountCodeTime();
            self->hide(true);
        },
        this);
}

void AccountCodeView::sendFeedback() {
    if (m_sending)
        return;
    m_sending = true;
    // Works on a copy, so a retry starts again from the host's own record. The four fields set
    // below replace whatever that record held; without a record, the rest keeps its defaults.
    MoreFeedBackParam param = m_feedBack.value_or(MoreFeedBackParam{});
    param.tel = m_phoneStr;
    param.remark = m_remark;
    param.tu_code = m_codeView->text();
    param.rand = m_rand;
    QPointer<AccountCodeView> self(this);
    SessionRequest::postWithParam<BaseResponse>(
        param, kFeedbackPath,
        [self](const std::optional<QZError> &error, const std::optional<BaseResponse> &reply) {
            // `self` has to be tested first, since finishSending is called through it.
            if (!self || !self->finishSending(error, reply))
                return;
            AlertExtension::showWithStyle(
                AlertExtension::Style::Alert, LocalizedText(QStringLiteral("感谢您的反馈")),
                LocalizedText(
                    QStringLiteral("您的反馈我们已经收到，我们将尽快解决您反馈的问题，谢谢！")),
                {LocalizedText(QStringLiteral("返回")), LocalizedText(QStringLiteral("确定"))},
                {1, 2}, [self](int index, const QString &) {
                    // The alert is answered later, when the dialog may be gone, so `self` is
                    // tested again before the screen is looked up from it. Any index but 1 leaves
                    // the screen where it is.
                    if (index != 1 || !self)
                        return;
                    ui::ViewController *screen = ViewExtension::viewController(self);
                    if (screen && screen->navigationController())
                        screen->navigationController()->popViewController(true);
                });
        },
        this);
}

bool AccountCodeView::finishSending(const std::optional<QZError> &error,
                                    const std::optional<BaseResponse> &reply) {
    // Cleared on success and failure alike; if it stayed set after a failure, every later confirm
    // would return at once.
    m_sending = false;
    return ResponseToast::handle(this, error, reply);
}

void AccountCodeView::actionCancel() {
    hide(true);
}
