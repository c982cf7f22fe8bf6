#include "profile/MoreModifyPwdVC.h"

#include "app/session/AccountManager.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/QZTableTextFieldItem.h"
#include "kit/ui/QZTableView.h"
#include "kit/ui/RequestHUD.h"
#include "kit/ui/ScreenPop.h"
#include "kit/ui/Theme.h"
#include "kit/util/QZRegularExp.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "profile/MoreFormKit.h"

#include <QPointer>

namespace {

// Taller rows with darker placeholders than the other profile forms.
const MoreFormKit::RowLook kRowLook{Theme::detailText(), 60};
// Both bounds are allowed: 8 and 16 characters pass, 7 and 17 fail.
constexpr int kMinLength = 8;
constexpr int kMaxLength = 16;

const QString kResetPath = QStringLiteral("usermember/user-api/reset-pass-old");

} // namespace

void MoreModifyPwdVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
    setupData();
}

void MoreModifyPwdVC::createUI() {
    navigationItem()->setTitle(LocalizedText(QStringLiteral("修改密码")));
    MoreFormKit::setSaveItem(this, Theme::medium(Theme::kBodyFontSize), [this] { actionSave(); });
    m_tableView = MoreFormKit::createTable(view(), QStringLiteral("passwordTable"));
    m_vFooter = new ui::View(m_tableView);
}

std::shared_ptr<QZTableTextFieldItem>
MoreModifyPwdVC::itemTextField(const QString &text, const QString &placeholder) const {
    auto item = MoreFormKit::textFieldRow(text, placeholder, kRowLook);
    item->secureTextEntry = true;
    return item;
}

void MoreModifyPwdVC::setupData() {
    auto section = MoreFormKit::section(m_vFooter);

    QPointer<MoreModifyPwdVC> self(this);
    // One builder serves the three rows, and the pointer to member says which text of m_param a
    // row fills. The inner closure copies self and field rather than referring to them, because it
    // is called long after setupData has returned.
    const auto row = [&](const QString &placeholder, QString MoreModifyPwdParam::*field) {
        auto item = itemTextField(QString(), LocalizedText(placeholder));
        item->textChanged = [self, field](const QString &text) {
            if (self)
                self->m_param.*field = text;
        };
        return item;
    };
    auto oldPass = row(QStringLiteral("原密码"), &MoreModifyPwdParam::old_pass);
    auto password = row(QStringLiteral("新密码"), &MoreModifyPwdParam::password);
    auto confirm = row(QStringLiteral("确认密码"), &MoreModifyPwdParam::confirm_pass);
    confirm->cfgSeparator.hidden = true;
    section->cellItems = {oldPass, password, confirm};
    m_tableView->setData({section});
}

// The order of the checks decides which message is shown. A text that the number check accepts
// gets the format message even if its length is wrong too, because that check comes before the
// length check.
QString MoreModifyPwdVC::validate(const MoreModifyPwdParam &form) {
    if (form.old_pass.isEmpty())
        return QStringLiteral("请输入原密码");
    if (form.password.isEmpty())
        return QStringLiteral("请输入新密码");
    // The new password is known not to be empty here, so a confirmation left empty also counts as
    // a mismatch.
    if (form.confirm_pass.isNull() || form.password != form.confirm_pass)
        return QStringLiteral("两次新密码输入不一致");
    if (QZRegularExp::validateOnlyIsNumber(form.password))
        return QStringLiteral("密码格式不正确");
    if (form.password.size() < kMinLength || form.password.size() > kMaxLength)
        return QStringLiteral("密码长度错误");
    if (QZRegularExp::validateOnlyIsLetter(form.password))
        return QStringLiteral("密码格式不正确");
    // Passing is told by a null text, not merely an empty one, and actionSave tests for exactly
    // that.
    return QString();
}

void MoreModifyPwdVC::actionSave() {
    if (const QString failure = validate(m_param); !failure.isNull()) {
        HUDProgress::showToastText(view(), LocalizedText(failure));
        return;
    }
    // The hashes go into a new object so that m_param keeps the typed texts. If they were written
    // back, a second try after a failed request would hash the hashes.
    MoreModifyPwdParam request;
    request.password = AccountManager::passwordEncrypt(m_param.password);
    request.old_pass = AccountManager::passwordEncrypt(m_param.old_pass);
    // Captured by value, so the account receives the very hash that was sent, even if the fields
    // are edited while the request is under way.
    const QString newHash = request.password;
    SessionRequest::postWithParam<BaseResponse>(
        request, kResetPath,
        RequestHUD::wrap<BaseResponse>(
            view(), QString(),
            AccountManager::changeCompletion(
                [newHash](AccountModel &account) { account.password = newHash; },
                [this](const std::optional<QZError> &error,
                       const std::optional<BaseResponse> &reply) {
                    if (!ResponseToast::handle(view(), error, reply))
                        return;
                    // On the window, so the toast stays while this screen goes.
                    if (ui::Window *window = ApplicationExtension::keyWindow())
                        HUDProgress::showToastText(window,
                                                   LocalizedText(QStringLiteral("修改成功")));
                    // The pop comes last because it may end this screen's life, and nothing after
                    // it uses the controller.
                    ScreenPop::popSelf(this, true);
                },
                this)));
}
