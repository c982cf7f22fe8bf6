#pragma once

#include "app/shell/BaseViewController.h"
#include "card/CardMenuItems.h"
#include "platform/ui/paging/PagedMenuDataSource.h"

namespace ui {
class PagedMenuController;
} // namespace ui

// The user's cards: the received cards still valid and the expired ones, on two pages under a
// paged menu. Opened from the profile tab behind the login gate.
class MoreCouponController : public BaseViewController,
                             public ui::PagedMenuDataSource,
                             public ui::PagedMenuDelegate {
    Q_OBJECT
public:
    explicit MoreCouponController(QObject *parent = nullptr);
    ~MoreCouponController() override;

    const QStringList &titles();
    quint64 curPage() const { return m_curPage; }
    ui::PagedMenuController *menuController() const { return m_menu; }
    // A reusable page of the menu by its class name.
    ui::ViewController *dequeueReusablePage(const QString &identifier);

    QStringList menuTitles(ui::PagedMenuController *) override { return titles(); }
    ui::Button *menuItem(ui::PagedMenuController *menu, int index) override;
    ui::ViewController *pageAt(ui::PagedMenuController *menu, int index) override;
    void pageDidAppear(ui::PagedMenuController *menu, ui::ViewController *, int) override;

protected:
    void viewDidLoad() override;
    void createUI() override;

private:
    ui::PagedMenuController *m_menu = nullptr;
    QStringList m_titles;
    quint64 m_curPage = 0;
};
