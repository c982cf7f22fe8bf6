/*
 * Adds a contact button to the help centre page and offers ways to reach support from it. The page
 * itself comes from the base class, which is given the title and the page kind; this class places
 * the web view above the button and fetches the hotline number separately. The number waits in
 * m_str until the hotline entry is chosen from the sheet. The button has to be created before the
 * web view is placed, because the one is anchored to the other.
 */
#include "profile/MoreUserHelpController.h"

#include "account/ContentPage.h"
#include "app/components/PhoneCall.h"
#include "app/service/ServiceIntelParam.h"
#include "app/service/ServiceIntelResponse.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/AlertExtension.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

namespace {

constexpr int kContactHeight = 49;
constexpr int kWebTop = 10;
constexpr qint64 kHelpContactType = 3;
const QString kIntelPath = QStringLiteral("base/intel-api/info");

// The values are positions in the title list of actionContact, so the two must be changed
// together.
enum SheetAction { kClose = 0, kOnline = 1, kHotline = 2 };

} // namespace

MoreUserHelpController::MoreUserHelpController(QObject *parent)
    : MoreContentPageController(QStringLiteral("帮助中心"), ContentPage::HelpCentre, parent) {}

// The number is requested when the page loads, not on the tap, so it is normally at hand when the
// sheet opens.
void MoreUserHelpController::viewDidLoad() {
    MoreContentPageController::viewDidLoad();
    loadPhoneData();
}

// The button comes before the base class's part, since placeWebView needs m_contactBtn to exist.
void MoreUserHelpController::createUI() {
    ui::View *root = view();
    m_contactBtn = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("还没解决您的问题？联系客服")), Theme::accent(),
        Theme::regular(Theme::kTitleFontSize), this, [this] { actionContact(); }, root);
    m_contactBtn->setObjectName(QStringLiteral("contactBtn"));
    m_contactBtn->setBackgroundColor(Qt::white);
    ui::AnchorLayout::make(m_contactBtn, [root](ui::ConstraintMaker &make) {
        make.left().right().bottom().equalTo(root);
        make.height().equalTo(kContactHeight);
    });
    MoreContentPageController::createUI();
}

// Fills the space between a small top gap and the contact button. In a view 600 high the button
// takes the lowest 49, so the web view runs from 10 to 551 and is 541 high.
void MoreUserHelpController::placeWebView(QWidget *webView) {
    ui::View *root = view();
    ui::AnchorLayout::make(webView, [this, root](ui::ConstraintMaker &make) {
        make.left().right().equalTo(root);
        make.top().equalTo(root).offset(kWebTop);
        make.bottom().equalTo(ui::Anchor::top(m_contactBtn));
    });
}

// Until a successful reply arrives m_str stays empty; a failed one leaves it unchanged and does
// not affect the page.
void MoreUserHelpController::loadPhoneData() {
    ServiceIntelParam param;
    param.type = kHelpContactType;
    SessionRequest::postWithParam<ServiceIntelResponse>(
        param, kIntelPath,
        [this](const std::optional<QZError> &error,
               const std::optional<ServiceIntelResponse> &reply) {
            if (ResponseToast::handle(view(), error, reply))
                m_str = reply->data.Tovrel_intel_tel;
        },
        this);
}

// The number is read when the hotline is chosen, not when the sheet opens, so a reply that arrives
// in between is still used. The screen is checked first because the sheet's callback may outlast
// it.
void MoreUserHelpController::actionContact() {
    QPointer<MoreUserHelpController> self(this);
    AlertExtension::showWithStyle(ui::AlertController::Style::ActionSheet, QString(), QString(),
                                  {LocalizedText(QStringLiteral("关闭")),
                                   LocalizedText(QStringLiteral("在线客服")),
                                   LocalizedText(QStringLiteral("电话客服"))},
                                  {1, 2, 2}, [self](int index, const QString &) {
                                      // The online service has no page of its own here: choosing it
                                      // only closes the sheet.
                                      if (self && index == kHotline)
                                          PhoneCall::call(self->m_str, self->view());
                                  });
}
