/*
 * Runs a paged list that is filtered by category. viewDidLoad builds the screen, starts a first
 * refresh and asks for the categories; their arrival opens the overlay, and a pick there starts
 * another refresh. Refreshes and further pages all go through loadListData, whose answers pass
 * through applyList and then handleLoadCompleted. Since a refresh can overtake a request still on
 * its way, m_generation marks which answers still count, and m_refreshPending holds back further
 * pages meanwhile.
 */
#include "home/HomeSpecialController.h"

#include "BuildSettings.h"
#include "app/content/InformCategoryParam.h"
#include "app/content/InformListParam.h"
#include "app/shell/LocalizedLoadMoreFooter.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "app/shell/LocalizedText.h"
#include "app/shell/OutsidePage.h"
#include "app/shell/TopScreenPush.h"
#include "home/HomeLog.h"
#include "home/HomeServeTypeView.h"
#include "home/HomeSpecialDetailsController.h"
#include "home/SpecialCell.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/AlertExtension.h"
#include "kit/ui/RequestHUD.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/util/ArrayGuard.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/scrolling/LoadMoreFooter.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"

namespace {

constexpr qint64 kSpecialSeat = 3;
constexpr qint64 kPageSize = 20;
constexpr int kRowHeight = 240;
constexpr int kButtonHeight = 49;
constexpr qreal kButtonFontSize = 16;
const QString kCellIdentifier = QStringLiteral("SpecialCell");
const QString kListPath = QStringLiteral("information/information-api/index");

} // namespace

HomeSpecialController::HomeSpecialController(QObject *parent)
    : BaseViewController(parent) {}

HomeSpecialController::~HomeSpecialController() = default;

void HomeSpecialController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
    loadCategoryData();
}

void HomeSpecialController::createUI() {
    ui::View *root = view();
    setTitle(LocalizedText(QStringLiteral("Calvera城市服务特别专区")));
    navigationItem()->setRightBarButtonItem(UIKitFactory::itemWithImage(
        QStringLiteral("home_expo_service"), QStringLiteral("home_expo_service"), this,
        [this] { actionService(); }));

    // Built before the table, because the table's lower edge is tied to the button's top.
    ui::Button *button = specialBtn();
    root->addSubview(button);
    ui::AnchorLayout::make(button, [root](ui::ConstraintMaker &make) {
        make.left().right().bottom().equalTo(root);
        make.height().equalTo(kButtonHeight);
    });

    m_tableView = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableView->setObjectName(QStringLiteral("specialTable"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_tableView->setBackgroundColor(Theme::paleGrey());
    m_tableView->registerClass<SpecialCell>(kCellIdentifier);
    root->addSubview(m_tableView);
    ui::AnchorLayout::make(m_tableView, [root, button](ui::ConstraintMaker &make) {
        make.top().left().right().equalTo(root);
        make.bottom().equalTo(ui::Anchor::top(button));
    });

    // The callbacks hold a QPointer, which turns null once the controller is destroyed, so a late
    // call does nothing.
    QPointer<HomeSpecialController> self(this);
    m_tableView->setRefreshHeader(LocalizedRefreshHeader::make([self] {
        if (self)
            self->loadListData(true);
    }));
    // Needs the header set just above. If its callback runs before the categories arrive, the
    // first request goes out with an empty cate_id.
    m_tableView->refreshHeader()->beginRefreshing();
}

ui::Button *HomeSpecialController::specialBtn() {
    if (!m_specialBtn) {
        m_specialBtn = UIKitFactory::buttonWithTitle(
            LocalizedText(QStringLiteral("Calvera官方App")), Qt::white,
            Theme::regular(kButtonFontSize), this, [this] { actionSpecial(); }, view());
        m_specialBtn->setObjectName(QStringLiteral("specialBtn"));
        m_specialBtn->setBackgroundColor(Theme::accent());
    }
    return m_specialBtn;
}

HomeServeTypeView *HomeSpecialController::vServeType() {
    if (!m_vServeType) {
        ui::View *root = view();
        m_vServeType = new HomeServeTypeView(root);
        m_vServeType->setObjectName(QStringLiteral("vServeType"));
        // Created hidden, so building the overlay does not show it; actionService reveals it.
        m_vServeType->setHidden(true);
        root->addSubview(m_vServeType);
        ui::AnchorLayout::make(m_vServeType,
                               [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });
    }
    return m_vServeType;
}

void HomeSpecialController::loadCategoryData() {
    InformCategoryParam param;
    param.seat_id = kSpecialSeat;
    QPointer<HomeSpecialController> self(this);
    SessionRequest::postWithParam<InformCategoryResponse>(
        param, InformCategoryParam::kPath,
        RequestHUD::wrap<InformCategoryResponse>(
            view(), QStringLiteral("加载中..."),
            [self](const std::optional<QZError> &error,
                   const std::optional<InformCategoryResponse> &response) {
                if (!self)
                    return;
                // On a failed answer the stored categories stay as they were and the overlay is
                // not opened.
                if (!ResponseToast::handle(self->view(), error, response))
                    return;
                self->setListCategory(response->data.list);
            }),
        this);
}

void HomeSpecialController::setListCategory(const QList<InformCategoryDM> &listCategory) {
    m_listCategory = listCategory;
    actionService();
}

// Opens the overlay, both from the navigation bar button and when the categories arrive. The
// overlay is built once and reused, so the list and the pick handler are set again at each
// opening, and raise() puts it above the table and the button.
void HomeSpecialController::actionService() {
    HomeServeTypeView *overlay = vServeType();
    overlay->setHidden(false);
    overlay->raise();
    overlay->setListData(m_listCategory);
    QPointer<HomeSpecialController> self(this);
    overlay->setSelectType([self](const InformCategoryDM &category) {
        if (!self)
            return;
        self->vServeType()->actionHide();
        // Must be stored before the load, since loadListData reads the category through
        // currentCategoryId.
        self->m_selCategory = category;
        self->loadListData(true);
    });
}

// Chooses the category to ask for: the picked one if it has an id, else the first in the list,
// else an empty string. With categories "4" and "7" and no pick the result is "4"; after picking
// "7" it is "7".
QString HomeSpecialController::currentCategoryId() const {
    if (m_selCategory && !m_selCategory->id.isEmpty())
        return m_selCategory->id;
    if (!m_listCategory.isEmpty())
        return m_listCategory.first().id;
    return {};
}

// Sends one page request. A refresh may start at any time and outdates all requests before it; a
// further page is turned away while a refresh is pending.
void HomeSpecialController::loadListData(bool refresh) {
    if (refresh) {
        ++m_generation;
        m_refreshPending = true;
    } else if (m_refreshPending) {
        // The rows are about to be replaced; a page of the old ones would not fit them.
        if (ui::LoadMoreFooter *footer = m_tableView->loadMoreFooter())
            footer->endRefreshing();
        return;
    }
    InformListParam param;
    param.start_page = refresh ? 0 : m_nextPage;
    param.pages = kPageSize;
    param.cate_id = currentCategoryId();
    param.seat_id = kSpecialSeat;
    // Copied now, because the members may have changed by the time the answer arrives.
    const quint64 generation = m_generation;
    const qint64 startPage = param.start_page;
    QPointer<HomeSpecialController> self(this);
    SessionRequest::postWithParam<InformListResponse>(
        param, kListPath,
        [self, generation, refresh, startPage](const std::optional<QZError> &error,
                                               const std::optional<InformListResponse> &response) {
            if (!self)
                return;
            // Example: a pull makes the generation 1, then a pick makes it 2. The answer to 1 is
            // dropped here, before it can clear m_refreshPending or end the spinners, as both now
            // belong to request 2.
            if (generation != self->m_generation) {
                qCDebug(lcHome) << "special-zone page of an earlier list dropped" << startPage;
                return;
            }
            if (refresh)
                self->m_refreshPending = false;
            // A failed answer leaves the rows and m_nextPage alone, so the next attempt at a
            // further page asks for the same one.
            if (ResponseToast::handle(self->view(), error, response))
                self->applyList(refresh, startPage, response->data);
            // Runs after success and failure alike, or the spinners would keep turning. It comes
            // after applyList so that the reload sees the new rows and the current footer.
            self->handleLoadCompleted();
        },
        this);
}

void HomeSpecialController::applyList(bool refresh, qint64 startPage,
                                      const InformListResult &result) {
    if (refresh)
        m_listData = result.list;
    else
        m_listData += result.list;
    // Counts pages, not rows: after page 0 with its 20 rows the next start_page is 1, not 20.
    m_nextPage = startPage + 1;
    // Takes the size after the rows were replaced or appended, so the total on screen decides
    // whether a footer is offered.
    setLoadMore(result.offersMoreRows(m_listData.size()));
}

// Installs a new footer while more rows are on offer and removes it otherwise, so loadMoreFooter()
// has to be checked for null wherever it is used.
void HomeSpecialController::setLoadMore(bool loadMore) {
    if (!loadMore) {
        m_tableView->setLoadMoreFooter(nullptr);
        return;
    }
    QPointer<HomeSpecialController> self(this);
    m_tableView->setLoadMoreFooter(LocalizedLoadMoreFooter::make(
        [self] {
            if (self)
                self->loadListData(false);
        },
        m_tableView));
}

void HomeSpecialController::handleLoadCompleted() {
    if (ui::RefreshHeader *header = m_tableView->refreshHeader())
        header->endRefreshing();
    if (ui::LoadMoreFooter *footer = m_tableView->loadMoreFooter())
        footer->endRefreshing();
    m_tableView->reloadData();
}

void HomeSpecialController::actionSpecial() {
    const QString link = OutsidePage::address(build::kOfficialAppUrl);
    const QUrl url(link);
    // A relative address such as "app/page" is a valid QUrl without a scheme, hence the second
    // test. openUrl is only tried when both pass, and its false result leads to the same alert.
    if (url.isValid() && !url.scheme().isEmpty() && platform::UrlOpener::openUrl(url))
        return;
    qCInfo(lcHome) << "official app link not opened:" << link;
    AlertExtension::showWithTitle(LocalizedText(QStringLiteral("URL error")),
                                  LocalizedText(QStringLiteral("No custom URL defined for %@"))
                                      .replace(QStringLiteral("%@"), link),
                                  LocalizedText(QStringLiteral("Ok")), {});
}

int HomeSpecialController::numberOfRows(ui::TableView *, int) {
    return int(m_listData.size());
}

ui::TableViewCell *HomeSpecialController::cellForRow(ui::TableView *table,
                                                     const ui::IndexPath &ip) {
    // The cast relies on kCellIdentifier being registered for SpecialCell in createUI; change the
    // two together.
    auto *cell = static_cast<SpecialCell *>(table->dequeueReusableCell(kCellIdentifier));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    if (const InformListDM *item = ArrayGuard::objectAtIndex(m_listData, ip.row))
        cell->setListDM(*item);
    return cell;
}

double HomeSpecialController::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return kRowHeight;
}

void HomeSpecialController::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    const InformListDM *item = ArrayGuard::objectAtIndex(m_listData, ip.row);
    if (!item)
        return;
    auto *detail = new HomeSpecialDetailsController;
    // Set before the push, because the detail screen loads from this record. setListDM copies it,
    // so a later refresh may replace m_listData freely.
    detail->setListDM(*item);
    TopScreenPush::push(detail);
}
