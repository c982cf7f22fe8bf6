#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/content/InformCategoryParam.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/paging/PagedMenuDataSource.h"

#include <QStringList>

// A favourites tab that lists one favourite page per top-level category of a content slot,
// under an inner paged menu. Loads its categories once, when its view is built.
class MoreCategoryCollectionController : public BaseViewController,
                                         public ui::PagedMenuDataSource,
                                         public ui::PagedMenuDelegate {
    Q_OBJECT
public:
    explicit MoreCategoryCollectionController(QObject *parent = nullptr);
    ~MoreCategoryCollectionController() override;

    void createUI() override;
    void loadData();

    ui::PagedMenuController *magicController() const { return m_magicController; }
    const QStringList &titles() const { return m_titles; }
    bool isLoading() const { return m_isLoading; }
    const QList<InformCategoryDM> &cardDM() const { return m_cardDM; }
    const InformCategoryResult &categoryCardDM() const { return m_categoryCardDM; }
    int curPage() const { return m_curPage; }
    ui::ViewController *dequeueReusablePageWithIdentifier(const QString &identifier);

    QStringList menuTitles(ui::PagedMenuController *menu) override;
    ui::Button *menuItem(ui::PagedMenuController *menu, int index) override;
    ui::ViewController *pageAt(ui::PagedMenuController *menu, int index) override;

protected:
    void viewDidLoad() override;
    QList<ui::ViewController *> appearanceChildren() const override;

    // The category request of this tab's slot.
    virtual InformCategoryParam categoryParam() const = 0;
    virtual ui::PagedMenuBar::LayoutStyle menuLayoutStyle() const = 0;
    // The list page for a menu index, taken from the menu's pool or made, not yet given its
    // category.
    virtual ui::ViewController *listPage(ui::PagedMenuController *menu, int index) = 0;
    // Hands the category to a page made by listPage.
    virtual void setPageCategory(ui::ViewController *page, const InformCategoryDM &category) = 0;

    template <class Page> static Page *reusedOrNew(ui::PagedMenuController *menu) {
        if (Page *page = menu->dequeueReusablePage<Page>())
            return page;
        return new Page;
    }

private:
    void applyCategories(const InformCategoryResult &result);

    ui::PagedMenuController *m_magicController = nullptr;
    QStringList m_titles;
    bool m_isLoading = false;
    QList<InformCategoryDM> m_cardDM;
    int m_curPage = 0;
    InformCategoryResult m_categoryCardDM;
};
