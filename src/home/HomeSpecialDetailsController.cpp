/*
 * Shows one special-zone item by joining a WebDetailPage, a native header and a collect button.
 * Once the views exist, two separate requests go out, and their answers may come in either order:
 * the detail fills the header, the HTML text and the button, while the follow result fills the
 * link list. Both requests use m_listDM, so it must be set before the view loads.
 */
#include "home/HomeSpecialDetailsController.h"

#include "app/components/WebDetailLoad.h"
#include "exhibition/ExhRecUrlCell.h"
#include "home/HomeSpecialDetailView.h"

HomeSpecialDetailsController::HomeSpecialDetailsController(QObject *parent)
    : BaseViewController(parent) {}

HomeSpecialDetailsController::~HomeSpecialDetailsController() = default;

void HomeSpecialDetailsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The views come before the requests because the answer handlers use m_detailView,
    // m_collectBtn and m_page, which are null until addViews has run.
    addViews();
    loadData();
    loadFollowData();
}

void HomeSpecialDetailsController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The page is told of appearing and disappearing only once addViews has made it; the base
    // class is called first in both cases.
    if (m_page)
        m_page->screenWillAppear(this, animated);
}

void HomeSpecialDetailsController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (m_page)
        m_page->screenWillDisappear(this, animated);
}

void HomeSpecialDetailsController::addViews() {
    WebDetailPage::Options options;
    options.headerHeight = HomeSpecialDetailView::kHeight;
    // The header brings its own return button, so the page is told that the button is there.
    options.returnButton = WebDetailPage::ReturnButton::InHeader;
    m_page = WebDetailPage::over(view(), options);

    m_collectBtn = new CollectButton(CollectButton::Look::Bar, m_page);
    m_collectBtn->setToastView(view());
    m_page->setBottomBar(m_collectBtn);

    m_detailView = new HomeSpecialDetailView(m_page);
    m_detailView->setObjectName(QStringLiteral("detailView"));
    m_detailView->setBackgroundColor(Qt::white);
    m_page->setHeader(m_detailView);
    m_page->useFollowCell<ExhRecUrlCell>(QStringLiteral("ExhRecUrlCell"));
}

void HomeSpecialDetailsController::loadData() {
    WebDetailLoad::details(this, m_listDM, [this](const InformDetailsResponse &response) {
        m_detailDM = response.data;
        const std::optional<InformDetailsDM> first = response.firstDetail();
        // With an empty detail list, m_detailDM is still replaced, but the header, the text and
        // the collect button keep what they had.
        if (!first)
            return;
        m_detailView->setDetailDM(*first);
        setDetailImgDM(*first);
    });
}

void HomeSpecialDetailsController::loadFollowData() {
    WebDetailLoad::follow(this, m_listDM,
                          [this](const InformFollowResult &follow) { setFollowDM(follow); });
}

// The text, the item id and the saved state come from the same detail, so the button acts on the
// item being shown.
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

// This and the getters below give an empty result or null until addViews has made the page.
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
