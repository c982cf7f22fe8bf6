#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/content/InformExpendDM.h"
#include "home/HomeSectionCell.h"
#include "platform/ui/paging/PagedMenuDataSource.h"

#include <functional>

namespace ui {
class PagedMenuBar;
class PagedMenuController;
} // namespace ui

// The tab strip of the home card section. Built once, it loads the card categories, then the
// cards of the first; a tapped tab loads its own. Each card list goes to blockData, except one
// that arrives for a tab no longer selected.
class HomeCardCell : public HomeSectionCell,
                     public ui::PagedMenuDataSource,
                     public ui::PagedMenuDelegate {
    Q_OBJECT
public:
    static constexpr qreal kRowHeight = 65;

    explicit HomeCardCell(QWidget *parent = nullptr);
    ~HomeCardCell() override;

    void setBlockData(CardList blockData) override { m_blockData = std::move(blockData); }
    void setCategoryCardDM(const InformCategoryResult &categoryCardDM) {
        m_categoryCardDM = categoryCardDM;
    }
    const InformCategoryResult &categoryCardDM() const { return m_categoryCardDM; }
    const QList<InformCategoryDM> &cardDM() const { return m_cardDM; }
    const QStringList &titles() const { return m_titles; }
    quint64 curPage() const { return m_curPage; }

    void loadData();
    void loadListData(const InformCategoryDM &category);
    // After a failed category load, or a failed first card load, asks again; a section that
    // loaded is left as it is.
    void reloadAfterFailure() override;

    ui::PagedMenuController *menuController() const { return m_menu; }
    ui::PagedMenuBar *menuBar() const;

    QStringList menuTitles(ui::PagedMenuController *menu) override;
    ui::Button *menuItem(ui::PagedMenuController *menu, int index) override;
    ui::ViewController *pageAt(ui::PagedMenuController *menu, int index) override;
    void didSelectItem(ui::PagedMenuController *menu, int index) override;

private:
    void createUI();
    void styleTabs();

    ui::PagedMenuController *m_menu = nullptr;
    QStringList m_titles;
    QList<InformCategoryDM> m_cardDM;
    InformCategoryResult m_categoryCardDM;
    CardList m_blockData;
    quint64 m_curPage = 0;
    QString m_selectedCategoryId;
    bool m_categoriesFailed = false;
    bool m_cardsFailed = false;
    bool m_cardsArrived = false;
};
