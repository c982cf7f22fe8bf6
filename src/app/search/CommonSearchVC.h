#pragma once

#include "app/search/ComSearchResp.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/paging/PagedMenuDataSource.h"

class ComSearchView;
namespace ui {
class PagedMenuController;
}

// The global search: a field in the navigation bar and, after a search with results, one
// page per result category. Presented modally as the root of its own navigation stack.
class CommonSearchVC : public BaseViewController,
                       public ui::PagedMenuDataSource,
                       public ui::PagedMenuDelegate {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    // The global search as the root of a new navigation stack, for the caller to present.
    static ui::ViewController *makePresentable();

    void actionCancel();
    void loadData(bool) override;

    QString keyword() const { return m_keyword; }
    void setKeyword(const QString &keyword) { m_keyword = keyword; }
    const QStringList &titles() const { return m_titles; }
    const QList<ComSearchDM> &listData() const { return m_listData; }
    ui::PagedMenuController *magicController() const { return m_magicController; }
    ComSearchView *searchView() const { return m_searchView; }

    QStringList menuTitles(ui::PagedMenuController *) override { return m_titles; }
    ui::ViewController *pageAt(ui::PagedMenuController *menu, int index) override;

protected:
    void viewDidLoad() override;
    void createUI() override;

private:
    void setupNavigationBar();
    bool searchReturned(const QString &text);

    ui::PagedMenuController *m_magicController = nullptr;
    ComSearchView *m_searchView = nullptr;
    QList<ComSearchDM> m_listData;
    QStringList m_titles;
    QString m_keyword;
    ComSearchList m_serachDM;
};
