#include "profile/favourites/MoreColListPage.h"

#include "app/components/ListReload.h"
#include "app/content/InformListParam.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "app/shell/TopScreenPush.h"
#include "exhibition/ExhRegDetailsController.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

namespace {

const QColor kListBackground(242, 242, 242);
const QString kListPath = QStringLiteral("information/information-api/index");

} // namespace

MoreColListPage::MoreColListPage(QObject *parent)
    : BaseViewController(parent) {}

MoreColListPage::~MoreColListPage() = default;

void MoreColListPage::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void MoreColListPage::createUI() {
    ui::View *root = view();
    m_recentView = new ui::TableView(ui::TableView::Style::Plain, root);
    m_recentView->setObjectName(QStringLiteral("recentView"));
    m_recentView->setDataSource(this);
    m_recentView->setDelegate(this);
    m_recentView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_recentView->setShowsVerticalScrollIndicator(false);
    m_recentView->setShowsHorizontalScrollIndicator(false);
    m_recentView->setBackgroundColor(kListBackground);
    root->addSubview(m_recentView);
    ui::AnchorLayout::make(m_recentView,
                           [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });
    QPointer<MoreColListPage> self(this);
    m_recentView->setRefreshHeader(LocalizedRefreshHeader::make([self] {
        if (self)
            self->loadData();
    }));
    // Registered before the first answer can ask for rows.
    registerRow(m_recentView);
    m_recentView->refreshHeader()->beginRefreshing();
}

void MoreColListPage::loadData() {
    InformListParam param;
    param.seat_id = seatId();
    param.collect = 1;
    if (listsByCategory())
        param.cate_id = m_categoryDM.id;
    const LatestLoad::Ticket ticket = m_load.next();
    QPointer<MoreColListPage> self(this);
    SessionRequest::postWithParam<InformListResponse>(
        param, kListPath,
        [self, ticket](const std::optional<QZError> &error,
                       const std::optional<InformListResponse> &response) {
            // A page handed another category, or reloaded, meanwhile keeps to the newer load.
            if (!self || !self->m_load.settle(ticket))
                return;
            if (ResponseToast::handle(self->view(), error, response))
                self->setListDM(response->data);
            self->handleLoadCompleted();
        },
        this);
}

void MoreColListPage::setListDM(const InformListResult &listDM) {
    m_listDM = listDM;
    if (m_recentView)
        m_recentView->reloadData();
}

void MoreColListPage::handleLoadCompleted() {
    if (ui::RefreshHeader *header = m_recentView->refreshHeader())
        header->endRefreshing();
}

void MoreColListPage::reloadAfterRemoval() {
    if (m_recentView)
        ListReload::restart(m_recentView->refreshHeader(), [this] { loadData(); });
}

void MoreColListPage::setCategory(const InformCategoryDM &categoryDM) {
    const bool changed = categoryDM.id != m_categoryDM.id;
    m_categoryDM = categoryDM;
    if (!changed || !isViewLoaded() || !m_recentView)
        return;
    // The former category's rows go at once; the new ones come with the reply.
    m_listDM.reset();
    m_recentView->reloadData();
    ListReload::restart(m_recentView->refreshHeader(), [this] { loadData(); });
}

QColor MoreColListPage::rowBackground() const {
    return kListBackground;
}

ui::ViewController *MoreColListPage::detailFor(const InformListDM &item) {
    auto *detail = new ExhRegDetailsController;
    detail->setListDM(item);
    return detail;
}

int MoreColListPage::numberOfRows(ui::TableView *, int) {
    return m_listDM ? int(m_listDM->list.size()) : 0;
}

ui::TableViewCell *MoreColListPage::cellForRow(ui::TableView *table, const ui::IndexPath &ip) {
    ui::TableViewCell *row = table->dequeueReusableCell(rowIdentifier());
    row->setBackgroundColor(rowBackground());
    row->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    if (const InformListDM *item =
            m_listDM ? ArrayGuard::objectAtIndex(m_listDM->list, ip.row) : nullptr)
        fillRow(row, *item);
    return row;
}

double MoreColListPage::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return rowHeight();
}

void MoreColListPage::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    const InformListDM *item =
        m_listDM ? ArrayGuard::objectAtIndex(m_listDM->list, ip.row) : nullptr;
    if (!item)
        return;
    if (ui::ViewController *detail = detailFor(*item))
        TopScreenPush::push(detail);
}
