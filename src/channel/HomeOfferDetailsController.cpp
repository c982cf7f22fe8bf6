/*
 * Shows one offer on a WebDetailPage that holds a native header, the service's web page, the
 * follow-up links and a contact bar. viewDidLoad builds that page, then sends one request for the
 * item and one for the links. The item's reply fills the header, loads the web page and keeps the
 * phone, e-mail and fax for the contact sheet. The links' reply fills the list, and a tapped link
 * goes through followAddress before it opens.
 */
#include "channel/HomeOfferDetailsController.h"

#include "app/components/PhoneCall.h"
#include "app/components/WebDetailPage.h"
#include "app/content/InformDetailsParam.h"
#include "app/content/InformFollowParam.h"
#include "app/shell/LocalizedText.h"
#include "channel/HomeOfferDetailsHeaderView.h"
#include "exhibition/ExhRecUrlCell.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/AlertExtension.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

namespace {

const QColor kHeaderColor = ui::Color::rgb(255, 88, 88);
const QString kInfoPath = QStringLiteral("information/information-api/info");
const QString kFollowPath = QStringLiteral("information/information-follow-api/index");

// The values are positions in the titles list of actionContact, from 0 for closing to 3 for
// e-mail, so the two must keep the same order.
enum ContactAction { kClose, kCall, kFax, kEmail };

// The detail page layout, opening a follow-up link at the address the offer page gives it.
class OfferDetailPage : public WebDetailPage {
public:
    using WebDetailPage::WebDetailPage;

    // Overrides the row tap so that the link's address passes through followAddress first. A row
    // without a link opens nothing.
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override {
        if (const InformFollowDM *link = ArrayGuard::objectAtIndex(followList(), ip.row))
            openLink(HomeOfferDetailsController::followAddress(link->url));
    }
};

} // namespace

HomeOfferDetailsController::HomeOfferDetailsController(QObject *parent)
    : BaseViewController(parent) {}

HomeOfferDetailsController::~HomeOfferDetailsController() = default;

void HomeOfferDetailsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The views must exist before the requests go out, because the reply handlers use m_page and
    // m_detailView without a null check.
    createUI();
    loadData();
    loadFollowData();
}

void HomeOfferDetailsController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // m_page is null until createUI has run, so an earlier appearance call reaches just the base
    // class.
    if (m_page)
        m_page->screenWillAppear(this, animated);
}

void HomeOfferDetailsController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (m_page)
        m_page->screenWillDisappear(this, animated);
}

void HomeOfferDetailsController::createUI() {
    ui::View *root = view();
    WebDetailPage::Options options;
    // 295 points of header content plus one 47-point address row make 342. A smaller value would
    // cut off the row that starts navigation.
    options.headerHeight = HomeOfferDetailsHeaderView::kHeight;
    options.returnButton = WebDetailPage::ReturnButton::OnScreen;
    options.userZoom = true; // the offer's page keeps the web view's own zoom
    m_page = new OfferDetailPage(options, root);
    m_page->setObjectName(QStringLiteral("detailPage"));
    root->addSubview(m_page);
    ui::AnchorLayout::make(m_page, [root](ui::ConstraintMaker &m) { m.edges().equalTo(root); });

    // The header and the contact button are created as children of the page, and the page as a
    // child of the root view, so the raw pointers kept here do not own them.
    m_detailView = new HomeOfferDetailsHeaderView(m_page);
    m_detailView->setObjectName(QStringLiteral("detailView"));
    m_detailView->setBackgroundColor(kHeaderColor);
    m_page->setHeader(m_detailView);
    m_page->useFollowCell<ExhRecUrlCell>(QStringLiteral("ExhRecUrlCell"));

    m_contactBtn = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("电话联系")), Qt::white, Theme::regular(Theme::kTitleFontSize),
        this, [this] { actionContact(); }, m_page);
    m_contactBtn->setObjectName(QStringLiteral("contactBtn"));
    m_contactBtn->setBackgroundColor(Theme::accent());
    m_page->setBottomBar(m_contactBtn);
}

// The request is built from the id and seat_id of m_listDM, so setListDM has to be called before
// the view loads.
void HomeOfferDetailsController::loadData(bool) {
    SessionRequest::postWithParam<InformDetailsResponse>(
        InformDetailsParam::forItem(m_listDM.id, m_listDM.seat_id), kInfoPath,
        [this](const std::optional<QZError> &error,
               const std::optional<InformDetailsResponse> &response) {
            // Past this check the response is dereferenced directly, so a reply that is not
            // accepted has to stop here.
            if (!ResponseToast::handle(view(), error, response))
                return;
            // The full list is stored even when it is empty; the header and the web page then use
            // its first item.
            setDetailDM(response->data);
            // A reply without an item leaves the page as it was built.
            if (const std::optional<InformDetailsDM> first = response->firstDetail()) {
                m_detailView->setDetailDM(*first);
                setDetailUrlDM(*first);
            }
        },
        this);
}

// Runs independently of loadData: the two replies fill different members, so neither handler needs
// the other to have finished.
void HomeOfferDetailsController::loadFollowData() {
    SessionRequest::postWithParam<InformFollowResponse>(
        InformFollowParam::forItem(m_listDM.id), kFollowPath,
        [this](const std::optional<QZError> &error,
               const std::optional<InformFollowResponse> &response) {
            if (ResponseToast::handle(view(), error, response))
                setFollowDM(response->data);
        },
        this);
}

void HomeOfferDetailsController::setDetailDM(const QList<InformDetailsDM> &detailDM) {
    m_detailDM = detailDM;
    m_page->reloadFollowList();
}

// Makes one item the current one: its param gives the web address, and its contact values are
// copied for actionContact. Until this runs, the three strings are empty and the contact sheet has
// nothing to show or dial. The fax number is the value kept in m_otherStr.
void HomeOfferDetailsController::setDetailUrlDM(const InformDetailsDM &detailUrlDM) {
    m_detailUrlDM = detailUrlDM;
    m_page->loadPage(WebDetailPage::pageUrl(detailUrlDM.param));
    m_phoneStr = detailUrlDM.phone;
    m_emailStr = detailUrlDM.email;
    m_otherStr = detailUrlDM.fax;
}

void HomeOfferDetailsController::setFollowDM(const InformFollowResult &followDM) {
    m_followDM = followDM;
    m_page->setFollowList(followDM.list);
}

// The test is whether the text has a URL scheme. "news/5" has none, so it is appended to the base
// address; text starting with "https:" comes back unchanged. No slash is added at the join, so one
// side has to bring it.
QString HomeOfferDetailsController::followAddress(const QString &url) {
    const QUrl address(url);
    if (!address.scheme().isEmpty())
        return url;
    return QZNetworkConfig::sharedConfig().baseUrl + url;
}

// Without a navigation stack around the controller this does nothing.
void HomeOfferDetailsController::actionReturn() {
    if (ui::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

void HomeOfferDetailsController::actionContact() {
    const QStringList titles{
        LocalizedText(QStringLiteral("关闭")), LocalizedText(QStringLiteral("拨打电话")),
        LocalizedText(QStringLiteral("传真")), LocalizedText(QStringLiteral("电子邮箱"))};
    // The sheet's handler can run after this controller has been destroyed, so it holds a guarded
    // pointer and checks it before touching any member.
    QPointer<HomeOfferDetailsController> self(this);
    AlertExtension::showWithStyle(
        AlertExtension::Style::ActionSheet, QString(), QString(), titles, {1, 2, 2, 2},
        [self](int index, const QString &) {
            if (!self)
                return;
            // The index is the position of the chosen title: 2 is the fax entry and shows
            // m_otherStr. The strings are read at this moment, so a reply that arrives while the
            // sheet is open still counts.
            switch (index) {
            case kEmail:
                AlertExtension::showWithTitle(LocalizedText(QStringLiteral("邮箱")),
                                              self->m_emailStr,
                                              LocalizedText(QStringLiteral("确定")), {});
                break;
            case kFax:
                AlertExtension::showWithTitle(LocalizedText(QStringLiteral("传真")),
                                              self->m_otherStr,
                                              LocalizedText(QStringLiteral("确定")), {});
                break;
            case kCall:
                // Asks before calling; without a known number nothing is dialled.
                PhoneCall::call(self->m_phoneStr, self->view());
                break;
            // Closing the sheet, index 0, ends here along with any index that has no action.
            default:
                break;
            }
        });
}
