#include "home/HomeSpecialDetailsController.h"

#include "app/content/InformDetailsParam.h"
#include "app/content/InformFollowParam.h"
#include "exhibition/ExhRecUrlCell.h"
#include "home/HomeSpecialDetailView.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "platform/ui/AnchorLayout.h"

namespace {

const QString kInfoPath = QStringLiteral("information/information-api/info");
const QString kFollowPath = QStringLiteral("information/information-follow-api/index");

} // namespace

HomeSpecialDetailsController::HomeSpecialDetailsController(QObject *parent)
    : BaseViewController(parent) {}

HomeSpecialDetailsController::~HomeSpecialDetailsController() = default;

void HomeSpecialDetailsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    addViews();
    loadData();
    loadFollowData();
}

void HomeSpecialDetailsController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (m_page)
        m_page->screenWillAppear(this, animated);
}

void HomeSpecialDetailsController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (m_page)
        m_page->screenWillDisappear(this, animated);
}

void HomeSpecialDetailsController::addViews() {
    ui::View *root = view();
    WebDetailPage::Options options;
    options.headerHeight = HomeSpecialDetailView::kHeight;
    options.returnButton = WebDetailPage::ReturnButton::InHeader;
    m_page = new WebDetailPage(options, root);
    root->addSubview(m_page);
    ui::AnchorLayout::make(m_page,
                           [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });

    m_collectBtn = new CollectButton(CollectButton::Look::Bar, m_page);
    m_collectBtn->setToastView(root);
    m_page->setBottomBar(m_collectBtn);

    m_detailView = new HomeSpecialDetailView(m_page);
    m_detailView->setObjectName(QStringLiteral("detailView"));
    m_detailView->setBackgroundColor(Qt::white);
    m_page->setHeader(m_detailView);
    m_page->useFollowCell<ExhRecUrlCell>(QStringLiteral("ExhRecUrlCell"));
}

void HomeSpecialDetailsController::loadData() {
    QPointer<HomeSpecialDetailsController> self(this);
    SessionRequest::postWithParam<InformDetailsResponse>(
        InformDetailsParam::forItem(m_listDM.id, m_listDM.seat_id), kInfoPath,
        [self](const std::optional<QZError> &error,
               const std::optional<InformDetailsResponse> &response) {
            if (!self || !ResponseToast::handle(self->view(), error, response))
                return;
            self->m_detailDM = response->data;
            const std::optional<InformDetailsDM> first = response->firstDetail();
            if (!first)
                return;
            self->m_detailView->setDetailDM(*first);
            self->setDetailImgDM(*first);
        },
        this);
}

void HomeSpecialDetailsController::loadFollowData() {
    QPointer<HomeSpecialDetailsController> self(this);
    SessionRequest::postWithParam<InformFollowResponse>(
        InformFollowParam::forItem(m_listDM.id), kFollowPath,
        [self](const std::optional<QZError> &error,
               const std::optional<InformFollowResponse> &response) {
            if (self && ResponseToast::handle(self->view(), error, response))
                self->setFollowDM(response->data);
        },
        this);
}

void HomeSpecialDetailsController::setDetailImgDM(const InformDetailsDM &detailImgDM) {
    m_detailImgDM = detailImgDM;
    loadHTMLString(detailImgDM.content);
    m_collectBtn->setItemId(detailImgDM.id);
    m_collectBtn->setIsCollect(detailImgDM.is_collect);
}

void HomeSpecialDetailsController::loadHTMLString(const QString &html) {
    if (m_page)
        m_page->loadHTMLString(html);
}

void HomeSpecialDetailsController::setFollowDM(const InformFollowResult &followDM) {
    m_followDM = followDM;
    m_page->setFollowList(followDM.list);
}

void HomeSpecialDetailsController::actionCollect() {
    m_collectBtn->actionCollect();
}

std::optional<InformFollowDM> HomeSpecialDetailsController::followModel() const {
    return m_page ? m_page->followModel() : std::nullopt;
}

ui::WebView *HomeSpecialDetailsController::webView() const {
    return m_page ? m_page->webView() : nullptr;
}

ui::TableView *HomeSpecialDetailsController::tableView() const {
    return m_page ? m_page->tableView() : nullptr;
}

ui::ScrollView *HomeSpecialDetailsController::pageView() const {
    return m_page ? m_page->pageView() : nullptr;
}
