#pragma once

#include "app/components/CollectButton.h"
#include "app/components/WebDetailPage.h"
#include "app/content/InformDetailsDM.h"
#include "app/content/InformFollowDM.h"
#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"

#include <optional>

namespace ui {
class Button;
class ScrollView;
class TableView;
class WebView;
} // namespace ui
class HomeSpecialDetailView;

// The page of one special-zone item: a native header, the item's HTML text and its follow-up
// links scroll as one page above the save button. The opener sets listDM (only its id and
// seat_id are read) and pushes it; it loads the detail and the links itself.
class HomeSpecialDetailsController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr int kFollowBand = WebDetailPage::kFollowBand;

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
    std::optional<InformFollowDM> followModel() const;
    CollectButton *collectBtn() const { return m_collectBtn; }
    ui::WebView *webView() const;
    ui::TableView *tableView() const;
    HomeSpecialDetailView *detailView() const { return m_detailView; }
    // The scroll area that carries the header, the page and the links.
    ui::ScrollView *pageView() const;
    WebDetailPage *page() const { return m_page; }

    static QString escapedLinkAddress(const QString &url) {
        return WebDetailPage::escapedLinkAddress(url);
    }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    InformListDM m_listDM;
    QList<InformDetailsDM> m_detailDM;
    std::optional<InformDetailsDM> m_detailImgDM;
    std::optional<InformFollowResult> m_followDM;
    WebDetailPage *m_page = nullptr;
    CollectButton *m_collectBtn = nullptr;
    HomeSpecialDetailView *m_detailView = nullptr;
};
