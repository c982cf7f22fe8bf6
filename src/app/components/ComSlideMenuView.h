#pragma once

#include "platform/ui/paging/PagedMenuDataSource.h"
#include "platform/ui/views/View.h"

#include <QMarginsF>
#include <QPointer>

namespace ui {
class PagedMenuController;
}
class ComSlideMenuDataSource;

// A paged menu (a bar of titles over paged child screens) in the app's look, answered by a
// ComSlideMenuDataSource.
class ComSlideMenuView : public ui::View,
                         private ui::PagedMenuDataSource,
                         private ui::PagedMenuDelegate {
    Q_OBJECT
public:
    static inline const QString kItemIdentifier = QStringLiteral("itemIdentifier");

    explicit ComSlideMenuView(QWidget *parent = nullptr);
    ~ComSlideMenuView() override;

    ui::PagedMenuController *magicController();
    // Not owned; must outlive the view or be cleared.
    ComSlideMenuDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(ComSlideMenuDataSource *dataSource) { m_dataSource = dataSource; }
    QStringList titles() const { return m_titles; }

    qreal menuHeight() const { return m_menuHeight; }
    void setMenuHeight(qreal height);
    bool scrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled);
    // For the buttons the view makes itself from now on.
    QMarginsF titleEdgeInsets() const { return m_titleEdgeInsets; }
    void setTitleEdgeInsets(const QMarginsF &insets) { m_titleEdgeInsets = insets; }

    void reloadData();
    ui::ViewController *dequeueReusablePageWithIdentifier(const QString &identifier);

private:
    void createUI();

    QStringList menuTitles(ui::PagedMenuController *) override;
    ui::Button *menuItem(ui::PagedMenuController *, int index) override;
    ui::ViewController *pageAt(ui::PagedMenuController *, int index) override;
    void didSelectItem(ui::PagedMenuController *, int index) override;
    void pageDidAppear(ui::PagedMenuController *, ui::ViewController *page, int index) override;

    QPointer<ui::PagedMenuController> m_magicController;
    ComSlideMenuDataSource *m_dataSource = nullptr;
    QStringList m_titles;
    qreal m_menuHeight = 30;
    QMarginsF m_titleEdgeInsets;
    bool m_scrollEnabled = true;
};
