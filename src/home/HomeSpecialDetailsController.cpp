#include "home/HomeSpecialDetailsController.h"

#include "app/content/InformDetailsParam.h"
#include "app/content/InformFollowParam.h"
#include "app/content/InformOperateParam.h"
#include "app/session/AccountManager.h"
#include "app/shell/LocalizedText.h"
#include "exhibition/ExhRecUrlCell.h"
#include "home/HomeSpecialDetailView.h"
#include "home/TopNavigation.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/util/ArrayGuard.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WebView.h"

#include <QEvent>

namespace {

constexpr int kHeaderHeight = HomeSpecialDetailView::kHeight;
constexpr int kInitialListHeight = HomeSpecialDetailsController::kFollowBand;
constexpr int kRowHeight = 220;
constexpr int kButtonHeight = 49;
constexpr qreal kButtonFontSize = 16;
const QColor kButtonColor(77, 184, 158);
const QString kCellIdentifier = QStringLiteral("ExhRecUrlCell");
const QString kInfoPath = QStringLiteral("information/information-api/info");
const QString kFollowPath = QStringLiteral("information/information-follow-api/index");
const QString kCollectPath = QStringLiteral("information/information-api/add-collect");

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
    m_navigation = navigationController();
    if (m_navigation && !m_navigation->isNavigationBarHidden())
        m_navigation->setNavigationBarHidden(true, animated);
}

void HomeSpecialDetailsController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Only when a screen was pushed over this one or this one is leaving; a presented screen
    // (the login) keeps the bar hidden.
    if (m_navigation && m_navigation->topViewController() != this)
        m_navigation->setNavigationBarHidden(false, animated);
}

void HomeSpecialDetailsController::addViews() {
    ui::View *root = view();
    m_collectBtn = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("收藏")), Qt::white,
        ui::Font::named(QStringLiteral("PingFangSC-Regular"), kButtonFontSize), this,
        [this] { actionCollect(); }, root);
    m_collectBtn->setObjectName(QStringLiteral("collectBtn"));
    m_collectBtn->setBackgroundColor(kButtonColor);
    root->addSubview(m_collectBtn);
    ui::AnchorLayout::make(m_collectBtn, [root](ui::ConstraintMaker &make) {
        make.left().right().bottom().equalTo(root);
        make.height().equalTo(kButtonHeight);
    });
    updateCollectButton();

    m_pageView = new ui::ScrollView(root);
    m_pageView->setObjectName(QStringLiteral("pageView"));
    m_pageView->setBackgroundColor(Qt::white);
    m_pageView->setAlwaysBounceVertical(true);
    root->addSubview(m_pageView);
    ui::AnchorLayout::make(m_pageView, [this, root](ui::ConstraintMaker &make) {
        make.top().left().right().equalTo(root);
        make.bottom().equalTo(ui::Anchor::top(m_collectBtn));
    });
    m_pageView->installEventFilter(this);

    m_webView = new ui::WebView(m_pageView);
    m_webView->setObjectName(QStringLiteral("webView"));
    m_webView->setJavaScriptEnabled(false);
    m_webView->setPageBackgroundColor(Qt::white);
    connect(m_webView, &ui::WebView::contentHeightChanged, this, [this](int height) {
        m_webHeight = height;
        placePage();
    });

    m_detailView = new HomeSpecialDetailView(m_pageView);
    m_detailView->setObjectName(QStringLiteral("detailView"));
    m_detailView->setBackgroundColor(Qt::white);

    m_tableView = new ui::TableView(ui::TableView::Style::Grouped, m_pageView);
    m_tableView->setObjectName(QStringLiteral("followTable"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_tableView->setBackgroundColor(Qt::white);
    m_tableView->setScrollEnabled(false);
    m_tableView->registerClass<ExhRecUrlCell>(kCellIdentifier);

    m_pageView->addContentSubview(m_webView, QRectF());
    m_pageView->addContentSubview(m_detailView, QRectF());
    m_pageView->addContentSubview(m_tableView, QRectF());
    placePage();
    m_pageView->setContentOffset(QPointF(0, -kHeaderHeight));
}

bool HomeSpecialDetailsController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_pageView && event->type() == QEvent::Resize)
        placePage();
    return BaseViewController::eventFilter(watched, event);
}

// The header in the band the top inset opens above the page, the page at its content height,
// the links right under it, reachable through the bottom inset.
void HomeSpecialDetailsController::placePage() {
    if (!m_pageView)
        return;
    const qreal width = m_pageView->width();
    const qsizetype links = m_followDM ? m_followDM->list.size() : 0;
    const qreal listHeight = m_followDM ? qreal(kFollowBand) * links : kInitialListHeight;
    const int webHeight = m_showsPage ? m_webHeight : 0;
    m_webView->setVisible(m_showsPage);
    m_pageView->setContentFrame(m_detailView, QRectF(0, -kHeaderHeight, width, kHeaderHeight));
    m_pageView->setContentFrame(m_webView, QRectF(0, 0, width, qMax(1, webHeight)));
    m_pageView->setContentFrame(m_tableView, QRectF(0, webHeight, width, listHeight));
    m_pageView->setContentInset(QMarginsF(0, kHeaderHeight, 0, m_followDM ? listHeight : 0));
    m_pageView->setContentSize(QSizeF(width, webHeight));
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
    if (detailImgDM.is_collect == 1)
        m_collected = true;
    updateCollectButton();
}

void HomeSpecialDetailsController::loadHTMLString(const QString &html) {
    if (html.isEmpty() || !m_webView)
        return;
    m_showsPage = true;
    m_webView->loadHTMLString(html);
    placePage();
}

void HomeSpecialDetailsController::setFollowDM(const InformFollowResult &followDM) {
    m_followDM = followDM;
    placePage();
    m_tableView->reloadData();
}

void HomeSpecialDetailsController::updateCollectButton() {
    if (!m_collectBtn)
        return;
    m_collectBtn->setTitle(m_collected ? LocalizedText(QStringLiteral("已收藏"))
                                       : LocalizedText(QStringLiteral("收藏")));
    // Until the item has arrived there is nothing to save; a sent save waits for its answer.
    m_collectBtn->setUserInteractionEnabled(!m_collected && m_detailImgDM && !m_collectPending);
}

void HomeSpecialDetailsController::markCollected() {
    m_collected = true;
    updateCollectButton();
}

void HomeSpecialDetailsController::actionCollect() {
    if (m_collected || m_collectPending || !m_detailImgDM)
        return;
    if (AccountManager::isNeedLogin()) {
        AccountManager::showLoginView();
        return;
    }
    m_collectPending = true;
    updateCollectButton();
    QPointer<HomeSpecialDetailsController> self(this);
    SessionRequest::postWithParam<BaseResponse>(
        InformOperateParam::forItem(m_detailImgDM->id), kCollectPath,
        [self](const std::optional<QZError> &error, const std::optional<BaseResponse> &response) {
            if (!self)
                return;
            self->m_collectPending = false;
            if (ResponseToast::handle(self->view(), error, response)) {
                HUDProgress::showToastText(self->view(), LocalizedText(QStringLiteral("已收藏")));
                self->markCollected();
                return;
            }
            self->updateCollectButton();
        },
        this);
}

QString HomeSpecialDetailsController::escapedLinkAddress(const QString &url) {
    return QUrl(url.trimmed(), QUrl::TolerantMode).toString(QUrl::FullyEncoded);
}

const QList<InformFollowDM> *HomeSpecialDetailsController::followList() const {
    return m_followDM ? &m_followDM->list : nullptr;
}

int HomeSpecialDetailsController::numberOfRows(ui::TableView *, int) {
    return m_followDM ? int(m_followDM->list.size()) : 0;
}

ui::TableViewCell *HomeSpecialDetailsController::cellForRow(ui::TableView *table,
                                                            const ui::IndexPath &ip) {
    auto *cell = static_cast<ExhRecUrlCell *>(table->dequeueReusableCell(kCellIdentifier));
    cell->setBackgroundColor(Qt::white);
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    if (const InformFollowDM *link = ArrayGuard::objectAtIndex(followList(), ip.row))
        cell->setFollowDM(*link);
    return cell;
}

double HomeSpecialDetailsController::heightForRow(ui::TableView *, const ui::IndexPath &) {
    return kRowHeight;
}

void HomeSpecialDetailsController::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    const InformFollowDM *link = ArrayGuard::objectAtIndex(followList(), ip.row);
    if (!link)
        return;
    m_followModel = *link;
    auto *page = new QZWebViewVC;
    page->setWebUrl(escapedLinkAddress(link->url));
    TopNavigation::push(page);
}
