#pragma once

#include "app/content/InformDetailsDM.h"
#include "app/content/InformFollowDM.h"
#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <QPointer>
#include <optional>

namespace ui {
class Button;
class NavigationController;
class ScrollView;
class TableView;
class WebView;
} // namespace ui
class HomeSpecialDetailView;

// The page of one special-zone item: a native header, the item's HTML text and its follow-up
// links scroll as one page above the save button. The opener sets listDM (only its id and
// seat_id are read) and pushes it; it loads the detail and the links itself.
class HomeSpecialDetailsController : public BaseViewController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kFollowBand = 300; // the list's height per link (rows are 220)

    explicit HomeSpecialDetailsController(QObject *parent = nullptr);
    ~HomeSpecialDetailsController() override;

    void setListDM(const InformListDM &listDM) { m_listDM = listDM; }
    const InformListDM &listDM() const { return m_listDM; }

    void addViews();
    void loadData();
    void loadFollowData();
    void setDetailImgDM(const InformDetailsDM &detailImgDM);
    void setFollowDM(const InformFollowResult &followDM);
    void actionCollect();
    // A non-empty text is shown with no base address and with page scripts off.
    void loadHTMLString(const QString &html);

    const QList<InformDetailsDM> &detailDM() const { return m_detailDM; }
    const std::optional<InformDetailsDM> &detailImgDM() const { return m_detailImgDM; }
    const std::optional<InformFollowResult> &followDM() const { return m_followDM; }
    const std::optional<InformFollowDM> &followModel() const { return m_followModel; }
    ui::Button *collectBtn() const { return m_collectBtn; }
    ui::WebView *webView() const { return m_webView; }
    ui::TableView *tableView() const { return m_tableView; }
    HomeSpecialDetailView *detailView() const { return m_detailView; }
    // The scroll area that carries the header, the page and the links.
    ui::ScrollView *pageView() const { return m_pageView; }

    // The address a follow-up link opens: escaped only where it holds characters an address
    // cannot (spaces, non-ASCII, a stray '%'); escapes already present are kept.
    static QString escapedLinkAddress(const QString &url);

    int numberOfRows(ui::TableView *, int) override;
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override;
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePage();
    const QList<InformFollowDM> *followList() const;
    void markCollected();
    void updateCollectButton();

    InformListDM m_listDM;
    QList<InformDetailsDM> m_detailDM;
    std::optional<InformDetailsDM> m_detailImgDM;
    std::optional<InformFollowResult> m_followDM;
    std::optional<InformFollowDM> m_followModel;
    ui::Button *m_collectBtn = nullptr;
    ui::ScrollView *m_pageView = nullptr;
    ui::WebView *m_webView = nullptr;
    HomeSpecialDetailView *m_detailView = nullptr;
    ui::TableView *m_tableView = nullptr;
    QPointer<ui::NavigationController> m_navigation;
    int m_webHeight = 0;
    bool m_showsPage = false; // a non-empty HTML text was loaded
    bool m_collected = false;
    bool m_collectPending = false;
};
