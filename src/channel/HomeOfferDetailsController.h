#pragma once

#include "app/content/InformDetailsDM.h"
#include "app/content/InformFollowDM.h"
#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"

#include <optional>

class HomeOfferDetailsHeaderView;
class WebDetailPage;
namespace ui {
class Button;
class ScrollView;
class TableView;
class WebView;
} // namespace ui

// The detail page of an offer (a translation hire or a phone-card coupon): the service's page
// under the offer header, the follow-up links under the page, a back button over it and a
// contact bar (phone, fax, e-mail) at the bottom. The opener sets listDM (its id and seat_id
// are read) and pushes it; it loads the item and the links itself.
class HomeOfferDetailsController : public BaseViewController {
    Q_OBJECT
public:
    explicit HomeOfferDetailsController(QObject *parent = nullptr);
    ~HomeOfferDetailsController() override;

    void setListDM(const InformListDM &listDM) { m_listDM = listDM; }
    const InformListDM &listDM() const { return m_listDM; }

    void createUI() override;
    void loadData(bool = false) override;
    void loadFollowData();
    void setDetailDM(const QList<InformDetailsDM> &detailDM);
    void setDetailUrlDM(const InformDetailsDM &detailUrlDM);
    void setFollowDM(const InformFollowResult &followDM);
    void actionContact();
    void actionReturn();

    // The address a follow-up link opens: a path goes right after the service's base address,
    // a full web address is opened as it is.
    static QString followAddress(const QString &url);

    const QList<InformDetailsDM> &detailDM() const { return m_detailDM; }
    const std::optional<InformDetailsDM> &detailUrlDM() const { return m_detailUrlDM; }
    const std::optional<InformFollowResult> &followDM() const { return m_followDM; }
    QString phoneStr() const { return m_phoneStr; }
    QString emailStr() const { return m_emailStr; }
    QString otherStr() const { return m_otherStr; }
    HomeOfferDetailsHeaderView *detailView() const { return m_detailView; }
    WebDetailPage *page() const { return m_page; }
    ui::Button *contactBtn() const { return m_contactBtn; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    InformListDM m_listDM;
    QList<InformDetailsDM> m_detailDM;
    std::optional<InformDetailsDM> m_detailUrlDM;
    std::optional<InformFollowResult> m_followDM;
    QString m_phoneStr, m_emailStr, m_otherStr;
    WebDetailPage *m_page = nullptr;
    HomeOfferDetailsHeaderView *m_detailView = nullptr;
    ui::Button *m_contactBtn = nullptr;
};
