#pragma once

#include "app/shell/BaseViewController.h"
#include "platform/ui/paging/PagedMenuDataSource.h"

#include <QPointer>
#include <QStringList>

namespace ui {
class Button;
class NavigationController;
class PagedMenuController;
} // namespace ui

// The signed-in user's favourites under three fixed tabs: exhibitions and venues, translation
// hires, articles. Hides the navigation bar while it is the top screen; has its own back button.
class MoreCollectionController : public BaseViewController,
                                 public ui::PagedMenuDataSource,
                                 public ui::PagedMenuDelegate {
    Q_OBJECT
public:
    explicit MoreCollectionController(QObject *parent = nullptr);
    ~MoreCollectionController() override;

    void createUI() override;
    void actionReturn();

    ui::PagedMenuController *magicController() const { return m_magicController; }
    const QStringList &titles();
    ui::Button *returnBtn();
    int curPage() const { return m_curPage; }

    QStringList menuTitles(ui::PagedMenuController *menu) override;
    ui::Button *menuItem(ui::PagedMenuController *menu, int index) override;
    ui::ViewController *pageAt(ui::PagedMenuController *menu, int index) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    QList<ui::ViewController *> appearanceChildren() const override;

private:
    ui::PagedMenuController *m_magicController = nullptr;
    QStringList m_titles;
    ui::Button *m_returnBtn = nullptr;
    int m_curPage = 0;
    QPointer<ui::NavigationController> m_navigation;
};
