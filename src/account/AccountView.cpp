/*
 * Lays out the registration form and checks its input. The register button and accountParam share
 * one chain of checks, firstFailure, so a request record exists only for input that the button
 * would accept as well. A passed check is reported to the delegate, which can then fetch the
 * record; the form sends nothing itself. The get-code button opens the captcha dialog, and
 * accountCodeTime passes control to the countdown on that button.
 */
#include "account/AccountView.h"

#include "account/AccountCodeView.h"
#include "account/AccountFormKit.h"
#include "account/AccountPasswordRule.h"
#include "account/AccountViewDelegate.h"
#include "account/CodeCountdown.h"
#include "account/PhoneAreaCodeVC.h"
#include "app/session/AccountManager.h"
#include "app/shell/LocalizedText.h"
#include "app/shell/TopScreenPush.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/util/QZRegularExp.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/TextField.h"

namespace {

constexpr int kHeaderWidth = 55;
// Right of the calling-code button (15 in), which would take a tap on the field's start.
constexpr int kPhoneLeft = 15 + kHeaderWidth;
constexpr int kCodeToButton = 10;
constexpr int kHeaderImageSpace = 4;
// The register button's top: two thirds of the screen's height less 45.
constexpr int kAffirmTop = ui::Screen::kHeight * 2 / 3 - 45;
constexpr int kConsentLeft = 20;
constexpr int kConsentTop = 15;
// Measured from the register button like kConsentTop, so the privacy link's top lies 15 below the
// top of the consent text.
constexpr int kPrivacyOwnLineTop = 30;

} // namespace

AccountView::AccountView(QWidget *parent)
    : ui::View(parent) {
    createUI();
}

// Creates the field for one row and stores it in the member that the type selects. createUI calls
// it once per type. A further call for the same type would point the member at a new field without
// constraints, while the lines and buttons stay anchored to the earlier one.
ui::TextField *AccountView::placeholder(const QString &text, FieldType type) {
    // Indexed by FieldType, so the order must match the enum's values: Password is 3 and gives
    // "tfPassword". A new type needs an entry here and a case below.
    static const char *const kNames[] = {"tfMessage", "tfPhone", "tfVerifyCode", "tfPassword",
                                         "tfPwdAgain"};
    ui::TextField *field =
        AccountFormKit::field(Qt::black, text, QString::fromLatin1(kNames[type]), this);
    switch (type) {
    case Message:
        m_tfMessage = field;
        break;
    case Phone:
        m_tfPhone = field;
        break;
    case VerifyCode:
        m_tfVerifyCode = field;
        break;
    case Password:
        m_tfPassword = field;
        field->setSecureTextEntry(true);
        break;
    case PwdAgain:
        m_tfPwdAgain = field;
        field->setSecureTextEntry(true);
        break;
    }
    return field;
}

// Callers add just a top or bottom anchor to the returned separator.
ui::View *AccountView::line() {
    return AccountFormKit::separator(this);
}

// Builds the rows from the middle of the view upwards, each anchored to the one beneath it, so a
// widget has to exist before the block that refers to it. The background comes first because Qt
// stacks later siblings over earlier ones.
void AccountView::createUI() {
    ui::ImageView *background =
        UIKitFactory::imageViewWithNamed(QStringLiteral("login_bg_img"), this);
    ui::AnchorLayout::make(background,
                           [this](ui::ConstraintMaker &make) { make.edges().equalTo(this); });

    // For rows that use the full width between the side insets. The parameter is the edge the
    // field sits above, that is the top of the line under it. The code and phone rows set their
    // own constraints because a button shares their width.
    auto fieldRow = [this](ui::TextField *field, const ui::Anchor &above) {
        ui::AnchorLayout::make(field, [this, above](ui::ConstraintMaker &make) {
            make.bottom().equalTo(above).offset(-AccountFormKit::kRowGap);
            make.left().equalTo(this).offset(Theme::kSideInset);
            make.right().equalTo(this).offset(-Theme::kSideInset);
        });
    };

    placeholder(LocalizedText(QStringLiteral("再次输入")), PwdAgain);
    // The fixed point of the form: this field's bottom is at the view's vertical centre, and every
    // other input row hangs on it directly or through its neighbours. Moving it moves them all.
    ui::AnchorLayout::make(m_tfPwdAgain, [this](ui::ConstraintMaker &make) {
        make.bottom().equalTo(ui::Anchor::centerY(this));
        make.left().equalTo(this).offset(Theme::kSideInset);
        make.right().equalTo(this).offset(-Theme::kSideInset);
    });
    ui::View *lineBelow = line();
    ui::AnchorLayout::make(lineBelow, [this](ui::ConstraintMaker &make) {
        make.top().equalTo(ui::Anchor::bottom(m_tfPwdAgain)).offset(AccountFormKit::kRowGap);
    });
    ui::View *lineAbove = line();
    ui::AnchorLayout::make(lineAbove, [this](ui::ConstraintMaker &make) {
        make.bottom().equalTo(ui::Anchor::top(m_tfPwdAgain)).offset(-AccountFormKit::kRowGap);
    });

    placeholder(LocalizedText(QStringLiteral("登录密码")), Password);
    fieldRow(m_tfPassword, ui::Anchor::top(lineAbove));
    ui::View *linePassword = line();
    ui::AnchorLayout::make(linePassword, [this](ui::ConstraintMaker &make) {
        make.bottom().equalTo(ui::Anchor::top(m_tfPassword)).offset(-AccountFormKit::kRowGap);
    });

    placeholder(LocalizedText(QStringLiteral("验证码")), VerifyCode);
    m_btnGetCode = AccountFormKit::getCodeButton(
        this, [this] { actionVerifyCode(); }, this);
    ui::AnchorLayout::make(m_btnGetCode, [this](ui::ConstraintMaker &make) {
        make.right().equalTo(this).offset(-Theme::kSideInset);
        make.centerY().equalTo(m_tfVerifyCode);
    });
    // The field, its clear button included, ends before the button at its widest title (the
    // countdown's are shorter).
    const int buttonRoom = m_btnGetCode->intrinsicContentSize().width() + kCodeToButton;
    // The room is a number measured once, not an anchor to the button, so a shorter title later
    // does not widen the field. With a button 80 wide the field ends 80 + 10 = 90 before the side
    // inset.
    ui::AnchorLayout::make(
        m_tfVerifyCode, [this, linePassword, buttonRoom](ui::ConstraintMaker &make) {
            make.bottom().equalTo(ui::Anchor::top(linePassword)).offset(-AccountFormKit::kRowGap);
            make.left().equalTo(this).offset(Theme::kSideInset);
            make.right().equalTo(this).offset(-(Theme::kSideInset + buttonRoom));
        });
    // Takes the button as its target, so it is made after m_btnGetCode.
    m_countdown = new CodeCountdown(m_btnGetCode, CodeCountdown::localizedTitles(), this);
    ui::View *lineCode = line();
    ui::AnchorLayout::make(lineCode, [this](ui::ConstraintMaker &make) {
        make.bottom().equalTo(ui::Anchor::top(m_tfVerifyCode)).offset(-AccountFormKit::kRowGap);
    });

    placeholder(LocalizedText(QStringLiteral("手机号")), Phone);
    m_tfPhone->setKeyboardType(ui::TextField::KeyboardType::Number);
    ui::AnchorLayout::make(m_tfPhone, [this, lineCode](ui::ConstraintMaker &make) {
        make.bottom().equalTo(ui::Anchor::top(lineCode)).offset(-AccountFormKit::kRowGap);
        make.left().equalTo(this).offset(kPhoneLeft);
        make.right().equalTo(this).offset(-Theme::kSideInset);
    });
    // The title is only what the button shows at first. m_phoneCode is separate and stays empty
    // until setPhone_code is called, so whoever applies a chosen country has to set both.
    m_headerBtn = UIKitFactory::buttonWithTitle(
        QStringLiteral("+86"), Theme::accent(), Theme::regular(Theme::kTitleFontSize), this,
        [this] { actionDown(); }, this);
    m_headerBtn->setObjectName(QStringLiteral("headerBtn"));
    m_headerBtn->setImage(ui::Image::named(QStringLiteral("account_login_down")));
    m_headerBtn->setImagePlacement(ui::Button::ImagePlacement::Right, kHeaderImageSpace);
    ui::AnchorLayout::make(m_headerBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(Theme::kSideInset);
        make.width().equalTo(kHeaderWidth);
        make.bottom().equalTo(m_tfPhone);
    });
    ui::View *linePhone = line();
    ui::AnchorLayout::make(linePhone, [this](ui::ConstraintMaker &make) {
        make.bottom().equalTo(ui::Anchor::top(m_tfPhone)).offset(-AccountFormKit::kRowGap);
    });

    placeholder(LocalizedText(QStringLiteral("邮箱")), Message);
    fieldRow(m_tfMessage, ui::Anchor::top(linePhone));

    AccountFormKit::passwordHints(this, m_tfPwdAgain, lineBelow);

    m_btnAffirm = AccountFormKit::mainButton(
        LocalizedText(QStringLiteral("注册")), QStringLiteral("btnAffirm"), this,
        [this] { actionButtonEvent(); }, this);
    // Placed from the view's top by the screen's height, not by the rows, so changing a row gap
    // does not move it. A height of 900 gives 900 * 2 / 3 - 45 = 555.
    ui::AnchorLayout::make(m_btnAffirm, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(Theme::kSideInset);
        make.right().equalTo(this).offset(-Theme::kSideInset);
        make.height().equalTo(Theme::kButtonHeight);
        make.top().equalTo(this).offset(kAffirmTop);
    });

    ui::Label *consent = UIKitFactory::labelWithText(
        LocalizedText(QStringLiteral("注册即代表同意我们的")), Theme::secondaryText(),
        Theme::regular(Theme::kDetailFontSize), this);
    // Start of a chain: the terms link, the joining word and, on one line, the privacy link each
    // begin where the previous text ends, so translations of different lengths need no fixed
    // positions.
    ui::AnchorLayout::make(consent, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kConsentLeft);
        make.top().equalTo(ui::Anchor::bottom(m_btnAffirm)).offset(kConsentTop);
    });
    ui::Button *terms = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("服务协议")), Theme::link(),
        Theme::regular(Theme::kDetailFontSize), this, [this] { actionClause(); }, this);
    terms->setObjectName(QStringLiteral("btnClause"));
    ui::AnchorLayout::make(terms, [consent](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(consent));
        make.centerY().equalTo(consent);
    });
    ui::Label *joining =
        UIKitFactory::labelWithText(LocalizedText(QStringLiteral("和")), Theme::secondaryText(),
                                    Theme::regular(Theme::kDetailFontSize), this);
    ui::AnchorLayout::make(joining, [consent, terms](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(terms));
        make.centerY().equalTo(consent);
    });
    m_btnPrivacy = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("隐私政策")), Theme::link(),
        Theme::regular(Theme::kDetailFontSize), this, [this] { actionPrivacye(); }, this);
    m_btnPrivacy->setObjectName(QStringLiteral("btnPrivacy"));
    // Read once while the form is built. With is_en at 1 the privacy link starts a second line at
    // the left; otherwise it follows the joining word.
    const bool ownLine = AccountManager::shared().account().is_en == 1;
    ui::AnchorLayout::make(
        m_btnPrivacy, [this, ownLine, consent, joining](ui::ConstraintMaker &make) {
            if (ownLine) {
                make.left().equalTo(this).offset(kConsentLeft);
                make.top().equalTo(ui::Anchor::bottom(m_btnAffirm)).offset(kPrivacyOwnLineTop);
            } else {
                make.left().equalTo(ui::Anchor::right(joining));
                make.centerY().equalTo(consent);
            }
        });
}

// More than display: actionButtonEvent stores this title as the account's phone_code, so it has to
// stay a plain calling code.
void AccountView::setHeaderTitle(const QString &title) {
    m_headerBtn->setTitle(title);
}

// Stops at the first failed check, so the order decides which message appears. With a valid
// e-mail, a code, the password "abc" and the repeat "abd", the result is the mismatch text and the
// password rule is not reached. Callers test for a null string, not an empty one, so a passing
// check must return null.
QString AccountView::firstFailure() const {
    const QString password = m_tfPassword->text();
    if (!QZRegularExp::validateEmail(m_tfMessage->text()))
        return LocalizedText(QStringLiteral("请输入正确的邮箱"));
    if (m_tfVerifyCode->text().isEmpty())
        return LocalizedText(QStringLiteral("请输入验证码"));
    // Comes before the comparison, because two empty password fields are equal and would get past
    // it.
    if (password.isEmpty())
        return LocalizedText(QStringLiteral("请输入密码"));
    if (m_tfPwdAgain->text() != password)
        return LocalizedText(QStringLiteral("两次密码输入不一致"));
    return AccountPasswordRule::failure(password);
}

// Shows the failure or tells the delegate, never both. The delegate runs before the account record
// is written below, so it should take the number from the form or from accountParam, not from that
// record.
void AccountView::actionButtonEvent() {
    const QString failure = firstFailure();
    if (!failure.isNull())
        HUDProgress::showToastText(this, failure);
    else if (delegate)
        delegate->onAffirmEvent();
    // Every tap leaves the number in the account record (in memory; a later save keeps it).
    AccountModel &account = AccountManager::shared().account();
    // Taken from the button's title and therefore with its "+", unlike m_phoneCode, which is kept
    // without one.
    account.phone_code = m_headerBtn->currentTitle();
    account.phone = m_tfPhone->text();
}

// Runs the checks again instead of relying on an earlier tap, since the fields may have been
// edited in between. Callers must handle the empty optional.
std::optional<AccRegisterParam> AccountView::accountParam() const {
    if (!firstFailure().isNull())
        return std::nullopt;
    AccRegisterParam param;
    param.password = m_tfPassword->text();
    // The SMS code, not the calling code.
    param.code = m_tfVerifyCode->text();
    param.phone = m_tfPhone->text();
    param.email = m_tfMessage->text();
    return param;
}

// Passes the phone number as it stands at the tap. openCodeDialog may return null, and then there
// is no dialog to give the calling code to.
void AccountView::actionVerifyCode() {
    // The registration's code type; the dialog also needs the chosen calling code.
    if (AccountCodeView *dialog =
            AccountFormKit::openCodeDialog(this, m_codeView, this, m_tfPhone->text(), 3))
        dialog->setPhone_code(m_phoneCode);
}

// The list gets no callback here. A choice enters the form through setPhone_code and
// setHeaderTitle.
void AccountView::actionDown() {
    TopScreenPush::push(new PhoneAreaCodeVC);
}

void AccountView::actionClause() {
    if (delegate)
        delegate->onAgreementEvent();
}

void AccountView::actionPrivacye() {
    if (delegate)
        delegate->onPrivacyeEvent();
}

// Called through the AccountCodeViewDelegate interface. m_countdown exists from construction on,
// so it needs no null check.
void AccountView::accountCodeTime() {
    m_countdown->handleTimer();
}

// Null once the dialog has been destroyed, because m_codeView is a QPointer. Defined here because
// the conversion needs the complete AccountCodeView type, which the header only declares.
AccountCodeView *AccountView::codeView() const {
    return m_codeView;
}
