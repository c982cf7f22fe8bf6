#pragma once

#include "platform/ui/lists/IndexPath.h"
#include "platform/ui/lists/ReusePool.h"
#include "platform/ui/scrolling/ScrollView.h"

#include <QHash>
#include <functional>
#include <optional>

namespace ui {

class ReusableCell;

// What the table and the collection view share: cells by index path for what is in sight, the
// reuse pool behind them (at most kReusePoolLimit idle cells per identifier), the selection and
// the tap that selects. The subclass says which index paths are wanted and where they go.
class CellListView : public ScrollView {
    Q_OBJECT
public:
    static constexpr int kReusePoolLimit = 2;

    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }
    bool isRegistered(const QString &identifier) const { return m_pool.isRegistered(identifier); }

protected:
    explicit CellListView(QWidget *parent);

    void registerCellFactory(const QString &identifier,
                             std::function<ReusableCell *(QWidget *)> factory);
    // A pooled cell of the identifier (after its prepareForReuse) or a new one; nullptr for an
    // identifier never registered.
    ReusableCell *dequeueCell(const QString &identifier);

    ReusableCell *visibleCell(const IndexPath &ip) const { return m_visible.value(ip); }
    QList<IndexPath> visibleIndexPaths() const;
    std::optional<IndexPath> indexPathOfVisibleCell(const ReusableCell *cell) const;
    template <class Cell> QList<Cell *> visibleCellsAs() const {
        QList<Cell *> cells;
        for (const IndexPath &ip : visibleIndexPaths())
            cells.append(static_cast<Cell *>(m_visible.value(ip)));
        return cells;
    }

    void recycleAllVisible();
    void recycleVisibleIf(const std::function<bool(const IndexPath &)> &drop);
    void recycleVisible(const IndexPath &ip);

    // Keeps cells for exactly the wanted index paths (in that order): the others go back to
    // the pool, new ones come from makeCell and are shown through cellAdded; every kept cell
    // is placed at frameFor. Trims the pool afterwards.
    struct Placement {
        std::function<ReusableCell *(const IndexPath &)> makeCell;
        std::function<QRectF(const IndexPath &)> frameFor;
        std::function<void(ReusableCell *, const IndexPath &)> cellAdded;
        std::function<void(ReusableCell *, const IndexPath &)> cellPlaced;
    };
    void placeVisible(const QList<IndexPath> &wanted, const Placement &placement);

    std::optional<IndexPath> selectedIndexPath() const { return m_selected; }
    void clearSelectionIf(const std::function<bool(const IndexPath &)> &gone);
    // Marks ip selected, the cells of the old and the new selection follow.
    void markSelected(const IndexPath &ip, bool animated);
    void markDeselected(const IndexPath &ip, bool animated);

    // A tap on a visible cell: asks shouldHighlight, deselects the old selection (telling
    // didDeselect), selects the tapped one (select) and tells didSelect.
    struct TapHandlers {
        std::function<bool(const IndexPath &)> shouldHighlight;
        std::function<void(const IndexPath &)> didDeselect;
        std::function<void(const IndexPath &)> select;
        std::function<void(const IndexPath &)> didSelect;
    };
    virtual TapHandlers tapHandlers() = 0;

    bool m_layingOut = false;
    bool m_loaded = false;

private:
    void adopt(ReusableCell *cell, const QString &identifier);
    void recycle(ReusableCell *cell);
    void cellTapped(ReusableCell *cell);

    ReusePool<ReusableCell> m_pool;
    QHash<IndexPath, ReusableCell *> m_visible;
    std::optional<IndexPath> m_selected;
    bool m_allowsSelection = true;
};

} // namespace ui
