#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/shell/BaseViewController.h"
#include "card/CardMenuItems.h"
#include "platform/ui/paging/PagedMenuDataSource.h"

namespace ui {
class PagedMenuController;
} // namespace ui

// A screen of the card categories of slot 5, one paged-menu page each. The categories are asked
// for once, when the view is built; until they arrive (or when they fail) the menu is empty.
class CardCategoryScreen : public BaseViewController,
                           public ui::PagedMenuDataSource,
                           public ui::PagedMenuDelegate {
    Q_OBJECT
public:
    explicit CardCategoryScreen(QObject *parent = nullptr);
    ~CardCategoryScreen() override;

    const InformCategoryResult &categoryCardDM() const { return m_categoryCardDM; }
    const QList<InformCategoryDM> &cardDM() const { return m_cardDM; }
    const QStringList &titles() const { return m_titles; }
    quint64 curPage() const { return m_curPage; }
    ui::PagedMenuController *menuController() const { return m_menu; }
    // A reusable page of the menu by its class name.
    ui::ViewController *dequeueReusablePage(const QString &identifier);

    void loadData(bool = false) override;

    QStringList menuTitles(ui::PagedMenuController *) override { return m_titles; }
    ui::Button *menuItem(ui::PagedMenuController *menu, int index) override;
    void pageDidAppear(ui::PagedMenuController *menu, ui::ViewController *, int) override;

protected:
    // Makes the menu with the settings both card screens share; its view is the caller's to
    // place. The menu controller is no child screen: its pages reach the navigation stack
    // through the top screen.
    ui::PagedMenuController *makeMenu(const CardMenuItems::Style &itemStyle);

private:
    ui::PagedMenuController *m_menu = nullptr;
    CardMenuItems::Style m_itemStyle;
    InformCategoryResult m_categoryCardDM;
    QList<InformCategoryDM> m_cardDM;
    QStringList m_titles;
    quint64 m_curPage = 0;
};
