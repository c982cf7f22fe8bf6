/*
 * Edits the nickname in a one-row table and posts it on save. The typed text lives in m_strPhone,
 * which the row's callback updates and from which setupData rebuilds the row. The profile is
 * fetched once the view has loaded and is kept in m_dmInfo, but its nickname is not put into the
 * field. Saving checks the length, posts the text and returns to the personal data screen.
 */
#include "profile/MoreChangeNameController.h"

#include "app/session/AccountManager.h"
#include "app/session/MorePersonalResp.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/BaseParam.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/QZTableTextFieldItem.h"
#include "kit/ui/QZTableView.h"
#include "kit/ui/Theme.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "profile/MoreFormKit.h"
#include "profile/MorePersonalEditParam.h"
#include "profile/MorePersonalReturn.h"

#include <QPointer>

namespace {

const MoreFormKit::RowLook kRowLook{ui::Color::rgb(219, 219, 219), 50};

const QString kViewPath = QStringLiteral("usermember/user-api/view");
const QString kUpdatePath = QStringLiteral("usermember/user-api/update-data");
const QString kCountries = QStringLiteral("1");

} // namespace

void MoreChangeNameController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The order matters: setupData fills the table that createUI makes, and the reply to loadData
    // calls setupData again.
    createUI();
    setupData();
    loadData();
}

void MoreChangeNameController::createUI() {
    navigationItem()->setTitle(LocalizedText(QStringLiteral("修改用户名")));
    MoreFormKit::setSaveItem(this, Theme::regular(Theme::kRowTitleFontSize),
                             [this] { actionSave(); });
    m_tableView = MoreFormKit::createTable(view(), QStringLiteral("nameTable"));
}

std::shared_ptr<QZTableTextFieldItem>
MoreChangeNameController::itemTextField(const QString &text, const QString &placeholder) {
    return MoreFormKit::textFieldRow(text, placeholder, kRowLook);
}

// Runs at first load and again after each successful profile reply, replacing the section with a
// new row made from m_strPhone.
void MoreChangeNameController::setupData() {
    auto section = MoreFormKit::section();
    // The field starts empty; an edit typed before the profile arrives stays in view.
    auto row = itemTextField(m_strPhone, LocalizedText(QStringLiteral("不超过16个字符")));
    QPointer<MoreChangeNameController> self(this);
    row->textChanged = [self](const QString &text) {
        // A cleared field is stored as empty but not null, so that null keeps meaning the field
        // was never edited.
        if (self)
            self->m_strPhone = text.isNull() ? QStringLiteral("") : text;
    };
    section->cellItems = {row};
    m_tableView->setData({section});
}

void MoreChangeNameController::loadData(bool) {
    SessionRequest::postWithParam<MorePersonalResp>(
        BaseParam{}, kViewPath,
        [this](const std::optional<QZError> &error, const std::optional<MorePersonalResp> &reply) {
            // The reply is read only after the handler has accepted it; otherwise the old profile
            // and the current row stay.
            if (ResponseToast::handle(view(), error, reply)) {
                m_dmInfo = reply->data;
                setupData();
            }
        },
        this);
}

void MoreChangeNameController::actionSave() {
    // The limit counts UTF-16 units, not visible characters: 16 Chinese characters pass and 17 do
    // not, while an emoji that takes two units fits 8 times, as 9 make 18. A refused name stays in
    // the field and nothing is sent.
    if (m_strPhone.size() > kMaxLength) {
        HUDProgress::showToastText(view(), LocalizedText(QStringLiteral("用户名长度错误")));
        return;
    }
    MorePersonalEditParam param;
    param.nickname = m_strPhone;
    param.countries = kCountries;

    ui::NavigationController *nav = navigationController();
    const QList<ui::ViewController *> screens = MorePersonalReturn::personalScreens(nav);
    // Without a personal data screen in the stack this is null: the name is still posted, but the
    // editor stays open, as the return below is skipped.
    QPointer<ui::ViewController> personal = screens.isEmpty() ? nullptr : screens.last();
    // The answer is shown on the personal data screen, which outlives this editor; the request
    // itself belongs to the session, so a renewal still sends it when that screen is gone too.
    SessionRequest::postWithParam<BaseResponse>(
        param, kUpdatePath,
        AccountManager::changeCompletion(
            {},
            [personal](const std::optional<QZError> &error,
                       const std::optional<BaseResponse> &reply) {
                MorePersonalReturn::showUpdateReply(personal, error, reply);
            },
            personal.data()));
    if (personal)
        MorePersonalReturn::refreshAndReturn(nav, personal);
}
