#include "exhibition/ExhDetailsController.h"

#include "app/content/InformDetailsParam.h"
#include "app/content/InformFollowParam.h"
#include "exhibition/EchRecWebCell.h"
#include "exhibition/ExhRecUrlCell.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "platform/ui/AnchorLayout.h"

#include <QPointer>

namespace {

const QString kInfoPath = QStringLiteral("information/information-api/info");
const QString kFollowPath = QStringLiteral("information/information-follow-api/index");

} // namespace

ExhDetailsController::ExhDetailsController(int headerHeight, QObject *parent)
    : BaseViewController(parent) {
    m_options.headerHeight = headerHeight;
}

void ExhDetailsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
    loadData();
    loadFollowData();
}

void ExhDetailsController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (m_page)
        m_page->screenWillAppear(this, animated);
}

void ExhDetailsController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (m_page)
        m_page->screenWillDisappear(this, animated);
}

void ExhDetailsController::createUI() {
    ui::View *root = view();
    m_page = new WebDetailPage(m_options, root);
    root->addSubview(m_page);
    ui::AnchorLayout::make(m_page,
                           [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });
    m_page->useFollowCell<ExhRecUrlCell>(QStringLiteral("ExhRecUrlCell"));
    if (ui::TableView *table = m_page->tableView())
        table->registerClass<EchRecWebCell>(QStringLiteral("EchRecWebCell"));
}

void ExhDetailsController::loadData() {
    QPointer<ExhDetailsController> self(this);
    SessionRequest::postWithParam<InformDetailsResponse>(
        InformDetailsParam::forItem(m_listDM.id, m_listDM.seat_id), kInfoPath,
        [self](const std::optional<QZError> &error,
               const std::optional<InformDetailsResponse> &response) {
            if (!self || !ResponseToast::handle(self->view(), error, response))
                return;
            // Header, page and the item to save all come from the first item; none: nothing.
            const std::optional<InformDetailsDM> first = response->firstDetail();
            self->setDetailDM(response->data);
            if (!first)
                return;
            self->fillHeader(*first);
            self->setDetailUrlDM(*first);
        },
        this);
}

void ExhDetailsController::loadFollowData() {
    QPointer<ExhDetailsController> self(this);
    SessionRequest::postWithParam<InformFollowResponse>(
        InformFollowParam::forItem(m_listDM.id), kFollowPath,
        [self](const std::optional<QZError> &error,
               const std::optional<InformFollowResponse> &response) {
            if (self && ResponseToast::handle(self->view(), error, response))
                self->setFollowDM(response->data);
        },
        this);
}

void ExhDetailsController::setDetailUrlDM(const InformDetailsDM &detailUrlDM) {
    m_detailUrlDM = detailUrlDM;
    if (m_page)
        m_page->loadPage(WebDetailPage::pageUrl(detailUrlDM.param));
}

void ExhDetailsController::setDetailDM(const QList<InformDetailsDM> &detailDM) {
    m_detailDM = detailDM;
    if (m_page)
        m_page->reloadFollowList();
}

void ExhDetailsController::setFollowDM(const InformFollowResult &followDM) {
    m_followDM = followDM;
    if (m_page)
        m_page->setFollowList(followDM.list);
}

std::optional<InformFollowDM> ExhDetailsController::followModel() const {
    return m_page ? m_page->followModel() : std::nullopt;
}
