/*
 * Runs the travel channel screen from two separate sources: banners that it requests itself, and
 * paged rows that it reads through the base page's listData(). When the view loads, the base is
 * set up first, then the views are built, and only then are the banners requested, because their
 * reply is written into the carousel. Taps go back by index into the same lists that filled the
 * carousel and the table.
 */
#include "channel/HomeTravelController.h"

#include "app/components/ComCarouselImageView.h"
#include "app/content/BannerAdParam.h"
#include "app/shell/BannerRouter.h"
#include "channel/ChannelFirstList.h"
#include "channel/HomeTravelCell.h"
#include "exhibition/ExhRegDetailsController.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/Theme.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/views/Color.h"

namespace {
constexpr qint64 kBannerSeat = 6;
constexpr qint64 kChannelSeat = 1;
// Height as a share of width, that is 16:9: a banner 400 wide is 225 high.
constexpr qreal kBannerRatio = 0.5625;
constexpr qreal kTableTop = 10;
constexpr qreal kRowHeight = 80;
constexpr qreal kSectionGap = 1;
const QString kCellIdentifier = QStringLiteral("HomeTravelCell");
const QString kBannerPath = QStringLiteral("banner/banner-api/index");
} // namespace

// The seat and the reload rule are handed to the base page here, so this class holds no paging
// state of its own.
HomeTravelController::HomeTravelController(QObject *parent)
    : ChannelPagedListPage({kChannelSeat, Reload::WhenRowsChange}, parent) {}

HomeTravelController::~HomeTravelController() = default;

// The category has to be set before this runs, since createUI reads its name for the title just
// once.
void HomeTravelController::viewDidLoad() {
    ChannelPagedListPage::viewDidLoad();
    createUI();
    loadBanner();
}

void HomeTravelController::createUI() {
    setTitle(categoryDM().name);
    ui::View *root = view();
    root->setBackgroundColor(Theme::paleGrey());

    m_vComBanner = new ComCarouselImageView(root);
    m_vComBanner->setObjectName(QStringLiteral("vComBanner"));
    m_vComBanner->setDelegate(this);
    m_vComBanner->setHeaderPageDots();
    ui::AnchorLayout::make(m_vComBanner, [root, this](ui::ConstraintMaker &m) {
        m.top().left().right().equalTo(root);
        m.height().equalTo(ui::Anchor::width(m_vComBanner)).multipliedBy(kBannerRatio);
    });

    // This controller is passed as both table handlers, which is how cellForRow, the height
    // methods and didSelectRow below get called.
    ui::TableView *table =
        ChannelFirstList::makeTable(root, this, this, ui::TableView::Style::Grouped);
    table->setBackgroundColor(Theme::paleGrey());
    // Must use the same identifier and class as cellForRow, which dequeues by this name and casts
    // the result to HomeTravelCell without a check.
    table->registerClass<HomeTravelCell>(kCellIdentifier);
    ui::AnchorLayout::make(table, [root, this](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(m_vComBanner)).offset(kTableTop);
        m.left().right().bottom().equalTo(root);
    });
    // The table is handed to the base only once its cell class and constraints are in place.
    attachTable(table);
}

void HomeTravelController::loadBanner() {
    BannerAdParam param;
    param.seat_id = kBannerSeat;
    SessionRequest::postWithParam<BannerAdResp>(
        param, kBannerPath,
        [this](const std::optional<QZError> &error, const std::optional<BannerAdResp> &response) {
            // The response is an optional, so it is dereferenced only after handle() has returned
            // true. Otherwise the current banners stay as they are.
            if (ResponseToast::handle(view(), error, response))
                setListBanner(response->data.list);
        },
        this);
}

// Needs the carousel from createUI. The list is stored along with the URLs because the carousel
// reports only an index, which didSelectItemAtIndex resolves against m_listBanner.
void HomeTravelController::setListBanner(const QList<BannerAdDM> &listBanner) {
    m_listBanner = listBanner;
    QStringList urls;
    for (const BannerAdDM &banner : listBanner)
        urls.append(banner.img_url); // one page per banner, so taps keep their index
    m_vComBanner->setImageURLStringsGroup(urls);
}

void HomeTravelController::didSelectItemAtIndex(ComCarouselView *, qint64 index) {
    BannerRouter::didSelectItemAtIndex(m_listBanner, index);
}

ui::TableViewCell *HomeTravelController::cellForRow(ui::TableView *table, const ui::IndexPath &ip) {
    auto *cell = static_cast<HomeTravelCell *>(table->dequeueReusableCell(kCellIdentifier));
    // Without an item at this index the cell is returned just as it was dequeued.
    if (const InformListDM *item = ArrayGuard::objectAtIndex(listData(), ip.row))
        cell->setDmDetail(*item);
    return cell;
}

double HomeTravelController::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return kRowHeight;
}

// Header and footer are kept to 1 each, so the grouped style adds only a thin gap around the rows.
double HomeTravelController::heightForHeader(ui::TableView *, int) {
    return kSectionGap;
}

double HomeTravelController::heightForFooter(ui::TableView *, int) {
    return kSectionGap;
}

// A screen on a stack of its own: the row is deselected and the detail pushed onto that stack.
void HomeTravelController::didSelectRow(ui::TableView *table, const ui::IndexPath &ip) {
    table->deselectRow(ip, true);
    const InformListDM *item = ArrayGuard::objectAtIndex(listData(), ip.row);
    ui::NavigationController *stack = navigationController();
    // Checked before the detail screen is created, so a missing item or navigation stack leaves no
    // unowned controller behind.
    if (!item || !stack)
        return;
    auto *detail = new ExhRegDetailsController;
    detail->setListDM(*item);
    stack->pushViewController(detail, true);
}
