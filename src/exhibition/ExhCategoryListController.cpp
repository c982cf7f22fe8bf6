#include "exhibition/ExhCategoryListController.h"

#include "app/components/ListReload.h"
#include "app/content/InformListParam.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "app/shell/TopScreenPush.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include <QPointer>

namespace {

constexpr qint64 kExhibitionSeat = 4;
constexpr double kRowHeight = 135;
const QString kListPath = QStringLiteral("information/information-api/index");

} // namespace

ExhCategoryListController::ExhCategoryListController(QObject *parent)
    : BaseViewController(parent) {}

ExhCategoryListController::~ExhCategoryListController() = default;

void ExhCategoryListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void ExhCategoryListController::createUI() {
    ui::View *root = view();
    m_tableView = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableView->setObjectName(QStringLiteral("categoryList"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setShowsHorizontalScrollIndicator(false);
    m_tableView->setBackgroundColor(listColor());
    registerCell(m_tableView);
    root->addSubview(m_tableView);
    ui::AnchorLayout::make(m_tableView,
                           [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });

    QPointer<ExhCategoryListController> self(this);
    m_tableView->setRefreshHeader(LocalizedRefreshHeader::make([self] {
        if (self)
            self->loadData();
    }));
    m_tableView->refreshHeader()->beginRefreshing();
}

void ExhCategoryListController::setCategoryDM(const InformCategoryDM &categoryDM) {
    const bool changed = categoryDM.id != m_categoryDM.id;
    m_categoryDM = categoryDM;
    if (!changed || !m_tableView)
        return;
    setListDM(InformListResult{});
    ListReload::restart(m_tableView->refreshHeader(), [this] { loadData(); });
}

void ExhCategoryListController::setListDM(const InformListResult &listDM) {
    m_listDM = listDM;
    if (m_tableView)
        m_tableView->reloadData();
}

void ExhCategoryListController::loadData(bool) {
    InformListParam param;
    param.seat_id = kExhibitionSeat;
    param.collect = 0;
    param.cate_id = m_categoryDM.id;
    const LatestLoad::Ticket ticket = m_load.next();
    // The answer is not tied to the page's lifetime: a page closed meanwhile just drops it.
    QPointer<ExhCategoryListController> self(this);
    SessionRequest::postWithParam<InformListResponse>(
        param, kListPath,
        [self, ticket](const std::optional<QZError> &error,
                       const std::optional<InformListResponse> &response) {
            if (!self || !self->m_load.settle(ticket))
                return;
            if (ResponseToast::handle(self->view(), error, response))
                self->setListDM(response->data);
            self->handleLoadCompleted();
        },
        nullptr);
}

void ExhCategoryListController::handleLoadCompleted() {
    if (!m_tableView)
        return;
    if (ui::RefreshHeader *header = m_tableView->refreshHeader())
        header->endRefreshing();
}

int ExhCategoryListController::numberOfRows(ui::TableView *, int) {
    return int(m_listDM.list.size());
}

ui::TableViewCell *ExhCategoryListController::cellForRow(ui::TableView *table,
                                                         const ui::IndexPath &ip) {
    ui::TableViewCell *cell = table->dequeueReusableCell(cellIdentifier());
    cell->setBackgroundColor(listColor());
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    if (const InformListDM *item = ArrayGuard::objectAtIndex(m_listDM.list, ip.row))
        fillCell(cell, *item);
    return cell;
}

double ExhCategoryListController::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return kRowHeight;
}

void ExhCategoryListController::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    if (const InformListDM *item = ArrayGuard::objectAtIndex(m_listDM.list, ip.row))
        TopScreenPush::push(detailFor(*item));
}
