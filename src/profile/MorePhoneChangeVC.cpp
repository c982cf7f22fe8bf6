/*
 * Collects a new phone number and its verification code, then posts both to change the account's
 * number. The two text rows write each edit into m_strPhone and m_strCode, which the actions read
 * instead of the fields. The code button opens the captcha dialog for the typed number, and the
 * dialog calls back through accountCodeTime to run the countdown on that button. A successful save
 * updates the stored account and leaves for the root screen.
 */
#include "profile/MorePhoneChangeVC.h"

#include "account/AccountCodeView.h"
#include "account/AccountFormKit.h"
#include "account/CodeCountdown.h"
#include "app/session/AccountManager.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/ResponseToast.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/QZTableTextFieldItem.h"
#include "kit/ui/QZTableView.h"
#include "kit/ui/RequestHUD.h"
#include "kit/ui/ScreenPop.h"
#include "kit/ui/Theme.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "profile/MoreFormKit.h"
#include "profile/MoreModifyPhoneParam.h"

namespace {

const QSize kGetCodeSize(75, 50);
const MoreFormKit::RowLook kRowLook{ui::Color::rgb(219, 219, 219), 50};
// The kind of code the dialog is told to request; it is not part of the change request itself.
constexpr qint64 kPhoneChangeCode = 4;

const QString kChangePath = QStringLiteral("usermember/user-api/change-phone");

} // namespace

// createUI has to run first, because the rows take in the code button and the footer it creates.
void MorePhoneChangeVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
    setupData();
}

void MorePhoneChangeVC::createUI() {
    navigationItem()->setTitle(LocalizedText(QStringLiteral("更换手机号")));
    MoreFormKit::setSaveItem(this, Theme::regular(Theme::kRowTitleFontSize),
                             [this] { actionSave(); });

    ui::View *root = view();
    m_btnGetCode = AccountFormKit::getCodeButton(
        this, [this] { actionVerifyCode(); }, root);
    m_btnGetCode->resize(kGetCodeSize);
    // Works on the code button, so the button must exist before it; handleTimer passes the
    // dialog's callback on to it.
    m_countdown = new CodeCountdown(m_btnGetCode, CodeCountdown::localizedTitles(), this);

    m_tableView = MoreFormKit::createTable(root, QStringLiteral("phoneTable"));
    m_vFooter = new ui::View(m_tableView);
}

std::shared_ptr<QZTableTextFieldItem>
MorePhoneChangeVC::itemTextField(const QString &text, const QString &placeholder) const {
    return MoreFormKit::textFieldRow(text, placeholder, kRowLook);
}

// Runs once, from viewDidLoad. Both rows start out empty, in step with the empty m_strPhone and
// m_strCode, and from then on the callbacks keep the strings equal to what is typed.
void MorePhoneChangeVC::setupData() {
    auto section = MoreFormKit::section(m_vFooter);

    // The row callbacks are stored in items held by the table, so they check that the screen still
    // exists before writing to it.
    QPointer<MorePhoneChangeVC> self(this);
    auto phone = itemTextField(QString(), LocalizedText(QStringLiteral("手机号")));
    phone->keyboardType = ui::TextField::KeyboardType::Number;
    phone->textChanged = [self](const QString &text) {
        if (self)
            self->m_strPhone = text;
    };
    auto code = itemTextField(QString(), LocalizedText(QStringLiteral("验证码")));
    code->rightView = m_btnGetCode;
    code->rightViewMode = QZTableTextFieldItem::ViewMode::Always;
    code->cfgSeparator.hidden = true;
    code->textChanged = [self](const QString &text) {
        if (self)
            self->m_strCode = text;
    };
    section->cellItems = {phone, code};
    m_tableView->setData({section});
}

// Reads as 0 until createUI has made the countdown.
unsigned MorePhoneChangeVC::count() const {
    return m_countdown ? m_countdown->count() : 0;
}

// The dialog needs a number to send the code to, so an empty one ends here with a toast. The
// number is passed as typed at this moment; later edits of the field do not reach an open dialog.
void MorePhoneChangeVC::actionVerifyCode() {
    if (m_strPhone.isEmpty()) {
        HUDProgress::showToastText(view(), LocalizedText(QStringLiteral("请输入手机号")));
        return;
    }
    auto *dialog = new AccountCodeView;
    // A guarded pointer, so codeView() returns null once the dialog has been deleted.
    m_codeView = dialog;
    dialog->delegate = this;
    dialog->showIn(view());
    dialog->setPhoneStr(m_strPhone);
    dialog->setCType(kPhoneChangeCode);
}

void MorePhoneChangeVC::accountCodeTime() {
    handleTimer();
}

void MorePhoneChangeVC::handleTimer() {
    m_countdown->handleTimer();
}

void MorePhoneChangeVC::actionSave() {
    if (m_strCode.isEmpty()) {
        HUDProgress::showToastText(view(), QStringLiteral("请输入验证码"));
        return;
    }
    MoreModifyPhoneParam param;
    param.phone = m_strPhone;
    param.code = m_strCode;
    // A copy of the number that is sent. The field can still be edited while the request runs, and
    // the login name has to become the submitted number, not whatever m_strPhone holds by then.
    const QString phone = m_strPhone;
    QZApiRequest::postWithParam<BaseResponse>(
        param, kChangePath,
        RequestHUD::wrap<BaseResponse>(
            view(), QString(),
            AccountManager::changeCompletion(
                [phone](AccountModel &account) { account.userName = phone; },
                [this](const std::optional<QZError> &error,
                       const std::optional<BaseResponse> &reply) {
                    if (ResponseToast::handle(view(), error, reply))
                        ScreenPop::popToRootFromSelf(this, true);
                },
                this)));
}
