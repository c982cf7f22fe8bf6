/*
 * Declares a scrolling view that combines a layout, a data source and a delegate. The layout is
 * owned and says where items go, the data source supplies counts and cells, and the delegate hears
 * of display and taps. Item counts are cached, so after a change in the data one of the reload
 * calls must run before the view's answers match it again. Cell reuse and selection come from the
 * base class.
 */
#pragma once

#include "platform/ui/lists/CellListView.h"
#include "platform/ui/lists/CollectionViewLayout.h"

#include <QHash>
#include <memory>

namespace ui {

class CollectionViewCell;
class CollectionViewDataSource;
class CollectionViewDelegate;

// Items in sections placed by a layout. As in the table, only the items in sight have cells;
// the others wait in a pool of at most kReusePoolLimit per identifier.
class CollectionView : public CellListView {
    Q_OBJECT
public:
    // None means the least scrolling that shows the item in scrollToItem(), but no scrolling at
    // all in selectItem().
    enum class ScrollPosition {
        None,
        Top,
        CenteredVertically,
        Bottom,
        Left,
        CenteredHorizontally,
        Right
    };
    using CellFactory = std::function<CollectionViewCell *(QWidget *parent)>;

    explicit CollectionView(std::unique_ptr<CollectionViewLayout> layout,
                            QWidget *parent = nullptr);
    ~CollectionView() override;

    CollectionViewLayout *collectionViewLayout() const { return m_layout.get(); }
    // Takes ownership and destroys the former layout, so pointers from collectionViewLayout() end
    // here. The new layout must not be null.
    void setCollectionViewLayout(std::unique_ptr<CollectionViewLayout> layout);
    CollectionViewDataSource *dataSource() const { return m_dataSource; }
    // Only stores the pointer; the data is read at the next placement if nothing was loaded
    // before, else at the next reload.
    void setDataSource(CollectionViewDataSource *dataSource) { m_dataSource = dataSource; }
    CollectionViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(CollectionViewDelegate *delegate);

    // Cell must derive from CollectionViewCell and have a constructor that takes the parent
    // widget.
    template <typename Cell> void registerClass(const QString &identifier) {
        registerClass(identifier, [](QWidget *parent) { return new Cell(parent); });
    }
    void registerClass(const QString &identifier, CellFactory factory);
    CollectionViewCell *dequeueReusableCell(const QString &identifier, const IndexPath &indexPath);

    void reloadData();
    void reloadSections(const QList<int> &sections);
    void reloadItems(const QList<IndexPath> &items);
    // The layout prepares again before the next placement.
    void invalidateLayout();

    // Both counts come from the last read, not from the data source, and are 0 before the first
    // load.
    int numberOfSections() const { return int(m_counts.size()); }
    // A section out of range gives 0, so callers need no check of their own.
    int numberOfItems(int section) const { return m_counts.value(section); }
    CollectionViewCell *cellForItem(const IndexPath &ip) const;
    QList<CollectionViewCell *> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleItems() const;
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell *cell) const;
    // The point is in content coordinates, as the layout's frames are, not relative to the visible
    // corner.
    std::optional<IndexPath> indexPathForItemAt(const QPointF &contentPoint) const;
    std::optional<IndexPath> indexPathForSelectedItem() const { return selectedIndexPath(); }
    void selectItem(const IndexPath &ip, bool animated, ScrollPosition position);
    void deselectItem(const IndexPath &ip, bool animated);
    void scrollToItem(const IndexPath &ip, ScrollPosition position, bool animated);

protected:
    void layoutContent() override;
    TapHandlers tapHandlers() override;

private:
    void readCounts();

    std::unique_ptr<CollectionViewLayout> m_layout;
    // The data source and the delegate are not owned; they must outlive their use here or be reset
    // to null.
    CollectionViewDataSource *m_dataSource = nullptr;
    CollectionViewDelegate *m_delegate = nullptr;
    // Items per section, indexed by section; its length is the number of sections.
    QList<int> m_counts;
    // View size at the last prepareLayout(); the layout compares it with the current size to
    // decide whether to prepare again.
    QSizeF m_preparedSize;
    bool m_layoutValid = false;
};

} // namespace ui
