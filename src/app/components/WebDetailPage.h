#pragma once

#include "app/content/InformFollowDM.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"
#include "platform/ui/views/View.h"

#include <QPointer>
#include <QUrl>
#include <functional>
#include <optional>

namespace ui {
class Button;
class NavigationController;
class ScrollView;
class ViewController;
class WebView;
} // namespace ui

// The layout of a detail screen that shows a page under a native header: one scroll area holds
// the header (in a band of headerHeight above the page), the page at its content height and,
// right under the page, the item's follow-up links; a bottom bar and a return button may stand
// over it. Pages are scaled down to fit the width. The screen builds one over its whole view, hands
// it the header, the bar and the row class, and feeds it the page and the links as they arrive, in
// either order.
class WebDetailPage : public ui::View,
                      public ui::TableViewDataSource,
                      public ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kBottomBarHeight = 49;
    static constexpr int kFollowRowHeight = 220;
    static constexpr int kFollowBand = 300; // the list's height per link: blank under each row

    enum class ReturnButton { OnScreen, InHeader };
    struct Options {
        int headerHeight = 0;
        bool followList = true;
        ReturnButton returnButton = ReturnButton::OnScreen; // InHeader: the header holds its own
        bool userZoom = false;     // whether pinch and ctrl+wheel zoom the page
        int floatingClearance = 0; // room past the end for a control floating over the page
    };

    WebDetailPage(const Options &options, QWidget *parent);
    ~WebDetailPage() override;
    // A page added to `view` and pinned to its edges.
    static WebDetailPage *over(ui::View *view, const Options &options);

    // The page takes the header and places it in the band above the page.
    void setHeader(QWidget *header);
    QWidget *header() const { return m_header; }
    // The page takes the bar: full width, kBottomBarHeight high, under the scroll area.
    void setBottomBar(QWidget *bar);
    QWidget *bottomBar() const { return m_bottomBar; }

    // The follow-up row class: registered under `identifier`, given each link by setFollowDM.
    template <class Cell> void useFollowCell(const QString &identifier) {
        if (!m_tableView)
            return;
        m_tableView->registerClass<Cell>(identifier);
        m_followCellId = identifier;
        m_fillFollowCell = [](ui::TableViewCell *cell, const InformFollowDM &link) {
            static_cast<Cell *>(cell)->setFollowDM(link);
        };
    }

    // An item's page on the service: the base address, "/" and the item's param.
    static QUrl pageUrl(const QString &param);
    void loadPage(const QUrl &url);
    // A non-empty text is shown with no base address and with page scripts off.
    void loadHTMLString(const QString &html);
    bool showsPage() const { return m_showsPage; }

    // The links answered: the list becomes kFollowBand per link, reachable by the bottom inset.
    void setFollowList(const QList<InformFollowDM> &links);
    void reloadFollowList();
    const QList<InformFollowDM> &followList() const { return m_links; }
    // The link tapped last.
    const std::optional<InformFollowDM> &followModel() const { return m_followModel; }

    ui::ScrollView *pageView() const { return m_pageView; }
    ui::WebView *webView() const { return m_webView; }
    ui::TableView *tableView() const { return m_tableView; }
    ui::Button *returnBtn() const { return m_returnBtn; }

    // The address a follow-up link opens: escaped only where it holds characters an address
    // cannot (spaces, non-ASCII, a stray '%'); escapes already present are kept.
    static QString escapedLinkAddress(const QString &url);
    // Pushes the web page screen for the address, escaped, onto the top screen's stack.
    static void openLink(const QString &url);
    // Pops the top screen's navigation stack, animated.
    static void actionReturn();

    // The screen has no navigation bar while it is on top of its stack; a screen presented
    // over it leaves the bar hidden. Call from the screen's viewWillAppear / viewWillDisappear.
    void screenWillAppear(ui::ViewController *screen, bool animated);
    void screenWillDisappear(ui::ViewController *screen, bool animated);

    int numberOfRows(ui::TableView *, int) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override;
    double heightForHeader(ui::TableView *, int) override { return 0; }
    double heightForFooter(ui::TableView *, int) override { return 0; }
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override;

Q_SIGNALS:
    void followSelected(const InformFollowDM &link);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePage();

    Options m_options;
    ui::ScrollView *m_pageView = nullptr;
    ui::WebView *m_webView = nullptr;
    ui::TableView *m_tableView = nullptr;
    ui::Button *m_returnBtn = nullptr;
    QPointer<QWidget> m_header;
    QPointer<QWidget> m_bottomBar;
    QPointer<ui::NavigationController> m_navigation;
    QString m_followCellId;
    std::function<void(ui::TableViewCell *, const InformFollowDM &)> m_fillFollowCell;
    QList<InformFollowDM> m_links;
    bool m_linksArrived = false;
    std::optional<InformFollowDM> m_followModel;
    int m_webHeight = 0;
    bool m_showsPage = false;
};
