#pragma once

#include "app/components/WebDetailPage.h"
#include "app/content/InformDetailsDM.h"
#include "app/content/InformFollowDM.h"
#include "app/content/InformListDM.h"
#include "app/shell/BaseViewController.h"

#include <optional>

// What the article, exhibition and venue detail screens share: the item's service page under a
// native header, its first 20 follow-up links under the page, and the two requests that fill
// them, sent together when the view loads and answered in either order. The opener sets listDM
// (only its id and seat_id are read) and pushes the screen.
class ExhDetailsController : public BaseViewController {
    Q_OBJECT
public:
    void setListDM(const InformListDM &listDM) { m_listDM = listDM; }
    const InformListDM &listDM() const { return m_listDM; }

    void loadData();
    void loadFollowData();
    // Stores the item and loads its page.
    virtual void setDetailUrlDM(const InformDetailsDM &detailUrlDM);
    void setDetailDM(const QList<InformDetailsDM> &detailDM);
    void setFollowDM(const InformFollowResult &followDM);

    const QList<InformDetailsDM> &detailDM() const { return m_detailDM; }
    const std::optional<InformDetailsDM> &detailUrlDM() const { return m_detailUrlDM; }
    const std::optional<InformFollowResult> &followDM() const { return m_followDM; }
    std::optional<InformFollowDM> followModel() const;
    WebDetailPage *page() const { return m_page; }

    void actionReturn() { WebDetailPage::actionReturn(); }

protected:
    ExhDetailsController(int headerHeight, QObject *parent);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Builds the page; subclasses add their header and bar after calling it.
    virtual void createUI();
    // The header shows the first item of the info reply.
    virtual void fillHeader(const InformDetailsDM &detail) = 0;
    // Puts a new white header of the page's header height on the page.
    template <class Header> Header *addHeader() {
        auto *header = new Header(m_page);
        header->setObjectName(QStringLiteral("detailView"));
        header->setBackgroundColor(Qt::white);
        m_page->setHeader(header);
        return header;
    }

private:
    WebDetailPage::Options m_options;
    InformListDM m_listDM;
    QList<InformDetailsDM> m_detailDM;
    std::optional<InformDetailsDM> m_detailUrlDM;
    std::optional<InformFollowResult> m_followDM;
    WebDetailPage *m_page = nullptr;
};
