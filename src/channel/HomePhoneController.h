#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/shell/BaseViewController.h"
#include "platform/ui/PagedMenuDataSource.h"

namespace ui {
class PagedMenuController;
}

// The phone-card channel: the categories of slot 7 (asked for once) as a paged menu of
// HomePhoneCardController pages. Made with the plain initialiser and pushed.
class HomePhoneController : public BaseViewController,
                            public ui::PagedMenuDataSource,
                            public ui::PagedMenuDelegate {
    Q_OBJECT
public:
    explicit HomePhoneController(QObject *parent = nullptr);
    ~HomePhoneController() override;

    void createUI() override;
    void loadData(bool = false) override;
    ui::ViewController *dequeueReusablePageWithIdentifier(const QString &identifier);

    ui::PagedMenuController *magicController() const { return m_magicController; }
    const QList<InformCategoryDM> &category() const { return m_category; }
    const QStringList &titles() const { return m_titles; }
    int curPage() const { return m_curPage; }

    QStringList menuTitles(ui::PagedMenuController *) override;
    ui::Button *menuItem(ui::PagedMenuController *menu, int index) override;
    ui::ViewController *pageAt(ui::PagedMenuController *menu, int index) override;
    void pageDidAppear(ui::PagedMenuController *menu, ui::ViewController *, int index) override;

protected:
    void viewDidLoad() override;

private:
    ui::PagedMenuController *m_magicController = nullptr;
    QList<InformCategoryDM> m_category;
    QStringList m_titles;
    int m_curPage = 0;
};
