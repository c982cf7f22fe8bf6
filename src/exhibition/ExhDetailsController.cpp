/*
 * Runs a detail screen from one list item: it builds the web page view, sends the two requests and
 * passes their answers to that view. The setters store what they get even when there is no page
 * view yet. The item must be set before the view loads, since both requests read it then and
 * setting it later starts no new load.
 */
#include "exhibition/ExhDetailsController.h"

#include "app/components/WebDetailLoad.h"
#include "exhibition/EchRecWebCell.h"
#include "exhibition/ExhRecUrlCell.h"

ExhDetailsController::ExhDetailsController(int headerHeight, QObject *parent)
    : BaseViewController(parent) {
    m_options.headerHeight = headerHeight;
}

void ExhDetailsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The views come first so that the answers have somewhere to go. The call is virtual, so a
    // subclass's header is also built before fillHeader can run.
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
    m_page = WebDetailPage::over(view(), m_options);
    m_page->useFollowCell<ExhRecUrlCell>(QStringLiteral("ExhRecUrlCell"));
    if (ui::TableView *table = m_page->tableView())
        table->registerClass<EchRecWebCell>(QStringLiteral("EchRecWebCell"));
}

void ExhDetailsController::loadData() {
    WebDetailLoad::details(this, m_listDM, [this](const InformDetailsResponse &response) {
        // Header, page and the item to save all come from the first item; none: nothing.
        const std::optional<InformDetailsDM> first = response.firstDetail();
        // Stored before the check, so an empty answer still replaces the old list, while the
        // header and the web page stay as they were.
        setDetailDM(response.data);
        if (!first)
            return;
        fillHeader(*first);
        setDetailUrlDM(*first);
    });
}

void ExhDetailsController::loadFollowData() {
    WebDetailLoad::follow(this, m_listDM,
                          [this](const InformFollowResult &follow) { setFollowDM(follow); });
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

// Without a page view the result is empty, the same as having no follow-up item.
std::optional<InformFollowDM> ExhDetailsController::followModel() const {
    return m_page ? m_page->followModel() : std::nullopt;
}
