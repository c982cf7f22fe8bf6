/*
 * Shows a web page inside an outer scroll view, with an optional header above it and an optional
 * list of links below. The web view is given its full content height and the list does not scroll,
 * so only the outer view moves. Frames inside the scroll view are computed by placePage, which
 * runs again whenever the width, header, web height or links change. The owning screen must
 * forward screenWillAppear and screenWillDisappear, as they hide and restore the navigation bar.
 */
#include "app/components/WebDetailPage.h"

#include "app/shell/TopScreenPush.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/util/ArrayGuard.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/web/WebView.h"

#include <QEvent>

namespace {

constexpr int kReturnTop = 15;

} // namespace

WebDetailPage::WebDetailPage(const Options &options, QWidget *parent)
    : ui::View(parent)
    , m_options(options) {
    setObjectName(QStringLiteral("webDetailPage"));
    setBackgroundColor(Qt::white);

    m_pageView = new ui::ScrollView(this);
    m_pageView->setObjectName(QStringLiteral("pageView"));
    m_pageView->setBackgroundColor(Qt::white);
    m_pageView->setAlwaysBounceVertical(true);
    addSubview(m_pageView);
    ui::AnchorLayout::make(m_pageView,
                           [this](ui::ConstraintMaker &make) { make.edges().equalTo(this); });
    // Frames inside the scroll view are set by hand, not by anchors, so its resize events are
    // needed to place them again.
    m_pageView->installEventFilter(this);

    m_webView = new ui::WebView(m_pageView);
    m_webView->setObjectName(QStringLiteral("webView"));
    m_webView->setPageBackgroundColor(Qt::white);
    m_webView->setScalesPageToFit(true);
    m_webView->setUserZoomEnabled(m_options.userZoom);
    // The height becomes known only after loading and may change again; each report moves the list
    // that sits under the page.
    connect(m_webView, &ui::WebView::contentHeightChanged, this, [this](int height) {
        m_webHeight = height;
        placePage();
    });
    // The empty frame is a placeholder until placePage runs at the end of the constructor.
    m_pageView->addContentSubview(m_webView, QRectF());

    // Without this option m_tableView stays null, and the methods that use it test for that.
    if (m_options.followList) {
        m_tableView = new ui::TableView(ui::TableView::Style::Grouped, m_pageView);
        m_tableView->setObjectName(QStringLiteral("followTable"));
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
        m_tableView->setBackgroundColor(Qt::white);
        m_tableView->setShowsVerticalScrollIndicator(false);
        m_tableView->setShowsHorizontalScrollIndicator(false);
        // The page scrolls; the list only follows it.
        m_tableView->setScrollEnabled(false);
        m_pageView->addContentSubview(m_tableView, QRectF());
    }

    if (m_options.returnButton == ReturnButton::OnScreen) {
        m_returnBtn =
            UIKitFactory::buttonWithImage(QStringLiteral("exhibition_details_return"), QString(),
                                          this, &WebDetailPage::actionReturn, this);
        m_returnBtn->setObjectName(QStringLiteral("returnBtn"));
        addSubview(m_returnBtn);
        ui::AnchorLayout::make(m_returnBtn, [this](ui::ConstraintMaker &make) {
            make.left().equalTo(this);
            make.top().equalTo(this).offset(kReturnTop);
            make.size().equalTo(QSizeF(Theme::kReturnButtonSize, Theme::kReturnButtonSize));
        });
    }
    // Frames and insets come first, then the offset. With a headerHeight of 200 the header
    // occupies -200 to 0, so an offset of -200 starts the page with the header in full view.
    placePage();
    m_pageView->setContentOffset(QPointF(0, -m_options.headerHeight));
}

WebDetailPage::~WebDetailPage() = default;

WebDetailPage *WebDetailPage::over(ui::View *view, const Options &options) {
    auto *page = new WebDetailPage(options, view);
    view->addSubview(page);
    ui::AnchorLayout::make(page, [view](ui::ConstraintMaker &make) { make.edges().equalTo(view); });
    return page;
}

// Replaces the header, or removes it when null. The old one is taken out of the scroll view but
// not deleted here. The band keeps the height given in the options, whatever the size of the new
// widget, and stays open without one.
void WebDetailPage::setHeader(QWidget *header) {
    if (m_header)
        m_pageView->removeContentSubview(m_header);
    m_header = header;
    if (header) {
        header->setParent(m_pageView);
        m_pageView->addContentSubview(header, QRectF());
    }
    placePage();
}

void WebDetailPage::setBottomBar(QWidget *bar) {
    m_bottomBar = bar;
    if (!bar) {
        // A null bar gives the page the full area again; remake drops the earlier constraints,
        // which tied its bottom to the bar.
        ui::AnchorLayout::remake(m_pageView,
                                 [this](ui::ConstraintMaker &make) { make.edges().equalTo(this); });
        return;
    }
    bar->setParent(this);
    addSubview(bar);
    bar->show();
    ui::AnchorLayout::make(bar, [this](ui::ConstraintMaker &make) {
        make.left().right().bottom().equalTo(this);
        make.height().equalTo(kBottomBarHeight);
    });
    // The bar must already be a subview with its own constraints, as the page's bottom is now tied
    // to the bar's top.
    ui::AnchorLayout::remake(m_pageView, [this, bar](ui::ConstraintMaker &make) {
        make.top().left().right().equalTo(this);
        make.bottom().equalTo(ui::Anchor::top(bar));
    });
    // The bar was added later and would otherwise lie above the return button.
    if (m_returnBtn)
        m_returnBtn->raise();
}

QUrl WebDetailPage::pageUrl(const QString &param) {
    // The slash is added here, so `param` is passed without a leading one.
    return QUrl(QZNetworkConfig::sharedConfig().baseUrl + u'/' + param);
}

void WebDetailPage::loadPage(const QUrl &url) {
    // Until this flag is set, placePage hides the web view and counts its height as 0, even if a
    // height was reported.
    m_showsPage = true;
    m_webView->load(url);
    placePage();
}

void WebDetailPage::loadHTMLString(const QString &html) {
    // Empty markup leaves the page as it was, including the flag that hides the web view.
    if (html.isEmpty())
        return;
    m_showsPage = true;
    // Set before the load so that it already applies to this markup.
    m_webView->setJavaScriptEnabled(false);
    m_webView->loadHTMLString(html);
    placePage();
}

void WebDetailPage::setFollowList(const QList<InformFollowDM> &links) {
    m_links = links;
    // Set for an empty list too, which separates "no links" from "not answered yet" in placePage.
    m_linksArrived = true;
    placePage();
    reloadFollowList();
}

void WebDetailPage::reloadFollowList() {
    if (m_tableView)
        m_tableView->reloadData();
}

bool WebDetailPage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_pageView && event->type() == QEvent::Resize)
        placePage();
    // The event is only observed; the base class still decides what happens to it.
    return ui::View::eventFilter(watched, event);
}

// The header in the band the top inset opens above the page, the page at its content height,
// the links right under it, reachable through the bottom inset once they have arrived.
void WebDetailPage::placePage() {
    const qreal width = m_pageView->width();
    const int headerHeight = m_options.headerHeight;
    const int webHeight = m_showsPage ? m_webHeight : 0;
    m_webView->setVisible(m_showsPage);
    if (m_header)
        m_pageView->setContentFrame(m_header, QRectF(0, -headerHeight, width, headerHeight));
    // The frame is at least 1 high, while the list below starts at the true webHeight, which may
    // be 0.
    m_pageView->setContentFrame(m_webView, QRectF(0, 0, width, qMax(1, webHeight)));
    qreal bottomInset = 0;
    if (m_tableView) {
        // Before the answer the list gets one band of height but no inset, so it cannot be
        // scrolled to. Were kFollowBand 50, three links would make the list 150 high.
        const qreal listHeight = m_linksArrived ? qreal(kFollowBand) * m_links.size() : kFollowBand;
        m_pageView->setContentFrame(m_tableView, QRectF(0, webHeight, width, listHeight));
        bottomInset = m_linksArrived ? listHeight : 0;
    }
    bottomInset += m_options.floatingClearance;
    m_pageView->setContentInset(QMarginsF(0, headerHeight, 0, bottomInset));
    // The content ends with the web page; the list lies beyond it and is reached through the
    // bottom inset alone. With a page of 900 and a list of 150, the list spans 900 to 1050 and the
    // inset is 150 plus the floating clearance.
    m_pageView->setContentSize(QSizeF(width, webHeight));
}

QString WebDetailPage::escapedLinkAddress(const QString &url) {
    // Tolerant parsing accepts raw characters and the output is fully encoded: a space inside
    // becomes "%20", while an existing "%20" is kept and not encoded twice.
    return QUrl(url.trimmed(), QUrl::TolerantMode).toString(QUrl::FullyEncoded);
}

void WebDetailPage::openLink(const QString &url) {
    auto *page = new QZWebViewVC;
    page->setWebUrl(escapedLinkAddress(url));
    TopScreenPush::push(page);
}

void WebDetailPage::actionReturn() {
    // The page holds no pointer to its screen, so it pops whichever stack the top screen belongs
    // to. Without a navigation controller the tap does nothing.
    ui::ViewController *top = ApplicationExtension::topViewController();
    if (ui::NavigationController *nav = top ? top->navigationController() : nullptr)
        nav->popViewController(true);
}

void WebDetailPage::screenWillAppear(ui::ViewController *screen, bool animated) {
    // Kept for screenWillDisappear, which compares the stack's top with the screen after the stack
    // has changed.
    m_navigation = screen->navigationController();
    if (m_navigation && !m_navigation->isNavigationBarHidden())
        m_navigation->setNavigationBarHidden(true, animated);
}

void WebDetailPage::screenWillDisappear(ui::ViewController *screen, bool animated) {
    // Only when a screen was pushed over this one or this one is leaving; a presented screen
    // (the login) keeps the bar hidden.
    if (m_navigation && m_navigation->topViewController() != screen)
        m_navigation->setNavigationBarHidden(false, animated);
}

int WebDetailPage::numberOfRows(ui::TableView *, int) {
    // No rows are reported until a filler is set, even if links are held; this is why cellForRow
    // can call m_fillFollowCell without a test.
    return m_fillFollowCell ? int(m_links.size()) : 0;
}

ui::TableViewCell *WebDetailPage::cellForRow(ui::TableView *table, const ui::IndexPath &ip) {
    // The cell type must have been registered with the table under m_followCellId before the first
    // reload.
    ui::TableViewCell *cell = table->dequeueReusableCell(m_followCellId);
    Q_ASSERT(cell);
    cell->setBackgroundColor(Qt::white);
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    if (const InformFollowDM *link = ArrayGuard::objectAtIndex(&m_links, ip.row))
        m_fillFollowCell(cell, *link);
    return cell;
}

double WebDetailPage::heightForRow(ui::TableView *, const ui::IndexPath &) {
    // placePage sizes the list by kFollowBand per link, not by this value, so check both when
    // either changes.
    return kFollowRowHeight;
}

void WebDetailPage::didSelectRow(ui::TableView *, const ui::IndexPath &ip) {
    const InformFollowDM *link = ArrayGuard::objectAtIndex(&m_links, ip.row);
    if (!link)
        return;
    m_followModel = *link;
    // openLink pushes a screen, and code run by that could replace m_links and leave `link`
    // dangling; the copy keeps the item valid for the signal.
    const InformFollowDM tapped = *link;
    openLink(tapped.url);
    Q_EMIT followSelected(tapped);
}
