#pragma once

#include "kit/ui/QZTableSection.h"
#include "kit/ui/QZTableViewDelegate.h"
#include "kit/util/WeakDelegate.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"

#include <memory>

namespace ui {
class NavigationController;
}

// A grouped table described by sections of row items; it is its own data source and delegate.
// Every row is shown by one QZTableViewCell (or, for a QZTableCustomItem with isCustom, by the
// item's own cell class). A tap runs the row's cellClick, then pushes the row's targetVC,
// titled with the row's title, onto the navigation controller that shows the table.
class QZTableView : public ui::TableView,
                    private ui::TableViewDataSource,
                    private ui::TableViewDelegate {
    Q_OBJECT
public:
    using SectionList = QList<std::shared_ptr<QZTableSection>>;

    explicit QZTableView(QWidget *parent = nullptr);
    ~QZTableView() override;

    // The table keeps the list and reloads; custom cell classes are registered first.
    void setData(const SectionList &data);
    SectionList data() const { return m_data; }
    // Reloads one row (item given) or one whole section; without a section, or for a section
    // or item not in the table, nothing happens.
    void reloadDataWithSection(const std::shared_ptr<QZTableSection> &section,
                               const std::shared_ptr<QZTableCellItem> &item = nullptr);

    // Not owned: a QObject delegate that goes away first is no longer told; any other must
    // outlive the table or be cleared.
    QZTableViewDelegate *delegatePK() const { return m_delegatePK.get(); }
    void setDelegatePK(QZTableViewDelegate *delegate) { m_delegatePK = delegate; }

    // The navigation controller whose view holds the table, or nullptr.
    ui::NavigationController *navigationController() const;

    using ui::TableView::cellForRow;
    using ui::TableView::numberOfRows;
    using ui::TableView::numberOfSections;

private:
    std::shared_ptr<QZTableCellItem> itemAt(const ui::IndexPath &ip) const;

    int numberOfSections(ui::TableView *) override;
    int numberOfRows(ui::TableView *, int section) override;
    ui::TableViewCell *cellForRow(ui::TableView *, const ui::IndexPath &ip) override;
    QString titleForHeader(ui::TableView *, int section) override;
    QString titleForFooter(ui::TableView *, int section) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &ip) override;
    double heightForHeader(ui::TableView *, int section) override;
    double heightForFooter(ui::TableView *, int section) override;
    QWidget *viewForHeader(ui::TableView *, int section) override;
    QWidget *viewForFooter(ui::TableView *, int section) override;
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override;

    void scrollViewDidScroll(ui::ScrollView *) override;
    void scrollViewDidZoom(ui::ScrollView *) override;
    void scrollViewWillBeginDragging(ui::ScrollView *) override;
    void scrollViewDidEndDragging(ui::ScrollView *, bool decelerate) override;
    void scrollViewWillBeginDecelerating(ui::ScrollView *) override;
    void scrollViewDidEndDecelerating(ui::ScrollView *) override;
    void scrollViewDidEndScrollingAnimation(ui::ScrollView *) override;

    SectionList m_data;
    WeakDelegate<QZTableViewDelegate> m_delegatePK;
};
