#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/content/InformCategoryParam.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/paging/PagedMenuDataSource.h"

#include <functional>

namespace ui {
class PagedMenuController;
}

// What the channels that show categories as a paged menu share: the menu filling the view, its
// titles and items in the channels' look, and the one category request. Each channel builds its
// own pages and says when the menu goes to curPage.
class ChannelMenuScreen : public BaseViewController,
                          public ui::PagedMenuDataSource,
                          public ui::PagedMenuDelegate {
    Q_OBJECT
public:
    ~ChannelMenuScreen() override;

    ui::ViewController *dequeueReusablePageWithIdentifier(const QString &identifier);

    ui::PagedMenuController *magicController() const { return m_magicController; }
    const QStringList &titles() const { return m_titles; }
    int curPage() const { return m_curPage; }

    QStringList menuTitles(ui::PagedMenuController *) override;
    ui::Button *menuItem(ui::PagedMenuController *menu, int index) override;
    void pageDidAppear(ui::PagedMenuController *menu, ui::ViewController *, int index) override;

protected:
    explicit ChannelMenuScreen(QObject *parent);
    void viewDidLoad() override;

    // Creates the menu with this screen as data source and delegate and the channels' bar of
    // barHeight, lets `style` set what the channel does its own way, and fills the view with it.
    void createMenu(qreal barHeight,
                    const std::function<void(ui::PagedMenuController *)> &style = {});
    // Posts param for the categories; a successful answer goes to onCategories, a failed one is
    // toasted on the view.
    void requestCategories(const InformCategoryParam &param,
                           std::function<void(const InformCategoryResult &)> onCategories);
    // The menu titles: the categories' names, in order.
    void setTitlesOf(const QList<InformCategoryDM> &categories);

private:
    ui::PagedMenuController *m_magicController = nullptr;
    QStringList m_titles;
    int m_curPage = 0;
};
