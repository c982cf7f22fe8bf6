#pragma once

#include "platform/ui/lists/CellListView.h"

#include <QHash>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;

// Rows in sections, with section headers and footers. Only the rows in sight have cells: a
// cell that leaves the view goes to its identifier's pool and is handed out again by
// dequeueReusableCell, so a list of any length costs the cells of one screen (a pool keeps at
// most kReusePoolLimit idle cells per identifier). Plain tables keep the header of the section
// at the top in sight; grouped tables scroll them with their rows.
class TableView : public CellListView {
    Q_OBJECT
public:
    enum class Style { Plain, Grouped };
    enum class ScrollPosition { None, Top, Middle, Bottom };
    enum class SeparatorStyle { None, SingleLine };
    using CellFactory = std::function<TableViewCell *(QWidget *parent)>;

    static constexpr qreal kDefaultRowHeight = 44;
    static constexpr qreal kTitleHeaderHeight = 28;

    explicit TableView(Style style = Style::Plain, QWidget *parent = nullptr);
    ~TableView() override;

    Style style() const { return m_style; }
    TableViewDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(TableViewDataSource *dataSource) { m_dataSource = dataSource; }
    TableViewDelegate *delegate() const { return m_delegate; }
    // The delegate also hears the scroll notifications.
    void setDelegate(TableViewDelegate *delegate);

    template <typename Cell> void registerClass(const QString &identifier) {
        registerClass(identifier, [](QWidget *parent) { return new Cell(parent); });
    }
    void registerClass(const QString &identifier, CellFactory factory);
    // A pooled cell of the identifier (after its prepareForReuse) or a new one; nullptr for an
    // identifier never registered.
    TableViewCell *dequeueReusableCell(const QString &identifier);

    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height) { m_rowHeight = height; }
    qreal estimatedRowHeight() const { return m_estimatedRowHeight; }
    void setEstimatedRowHeight(qreal height) { m_estimatedRowHeight = height; }
    qreal sectionHeaderHeight() const { return m_headerHeight; }
    void setSectionHeaderHeight(qreal height) { m_headerHeight = height; }
    qreal sectionFooterHeight() const { return m_footerHeight; }
    void setSectionFooterHeight(qreal height) { m_footerHeight = height; }
    SeparatorStyle separatorStyle() const { return m_separatorStyle; }
    void setSeparatorStyle(SeparatorStyle style) { m_separatorStyle = style; }
    void setSeparatorColor(const QColor &color) { m_separatorColor = color; }
    void setSeparatorInset(const QMarginsF &inset) { m_separatorInset = inset; }

    // Views above the first section and below the last; the table takes them and keeps their
    // height at the time they are set.
    QWidget *tableHeaderView() const { return m_tableHeader; }
    void setTableHeaderView(QWidget *view);
    QWidget *tableFooterView() const { return m_tableFooter; }
    void setTableFooterView(QWidget *view);

    void reloadData();
    void reloadSections(const QList<int> &sections);
    void reloadRows(const QList<IndexPath> &rows);

    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRows(int section) const;
    QRectF rectForRow(const IndexPath &indexPath) const;
    QRectF rectForSection(int section) const;
    QRectF rectForHeader(int section) const;
    QRectF rectForFooter(int section) const;
    QWidget *headerView(int section) const;
    QWidget *footerView(int section) const;
    std::optional<IndexPath> indexPathForRowAt(const QPointF &contentPoint) const;

    TableViewCell *cellForRow(const IndexPath &indexPath) const;
    QList<TableViewCell *> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell *cell) const;

    std::optional<IndexPath> indexPathForSelectedRow() const { return selectedIndexPath(); }
    void selectRow(const IndexPath &indexPath, bool animated,
                   ScrollPosition position = ScrollPosition::None);
    void deselectRow(const IndexPath &indexPath, bool animated);
    void scrollToRow(const IndexPath &indexPath, ScrollPosition position, bool animated);
    void scrollToSection(int section, bool animated);

    void setSectionIndexColor(const QColor &color);
    void setSectionIndexBackgroundColor(const QColor &color);
    // The index bar at the right edge (hidden while the data source gives no titles).
    View *sectionIndexBar() const { return m_indexBar; }

    // Takes the keyboard focus from any field inside the table.
    void endEditing();

    QSize intrinsicContentSize() const override;

protected:
    void layoutContent() override;
    TapHandlers tapHandlers() override;

private:
    struct Section {
        qreal top = 0;
        qreal header = 0;
        qreal footer = 0;
        std::vector<qreal> rows; // top of each row, then the end of the last
        qreal rowsEnd() const { return rows.back(); }
        qreal bottom() const { return rows.back() + footer; }
    };

    void rebuildGeometry();
    void rebuildSupplementary(int section);
    void dropSupplementary(int section);
    void placeSupplementary();
    void placeIndexBar();
    void updateIndexTitles();
    qreal resolvedHeight(bool header, int section, QWidget *view, const QString &title) const;

    Style m_style;
    TableViewDataSource *m_dataSource = nullptr;
    TableViewDelegate *m_delegate = nullptr;
    std::vector<Section> m_sections;
    QList<QPointer<QWidget>> m_headers;
    QList<QPointer<QWidget>> m_footers;
    QList<bool> m_ownHeader;
    QList<bool> m_ownFooter;
    QPointer<QWidget> m_tableHeader;
    QPointer<QWidget> m_tableFooter;
    qreal m_tableHeaderHeight = 0;
    qreal m_tableFooterHeight = 0;
    qreal m_rowHeight = kDefaultRowHeight;
    qreal m_estimatedRowHeight = 0;
    qreal m_headerHeight = 0;
    qreal m_footerHeight = 0;
    SeparatorStyle m_separatorStyle = SeparatorStyle::SingleLine;
    QColor m_separatorColor{200, 199, 204};
    QMarginsF m_separatorInset{15, 0, 0, 0};
    View *m_indexBar;
};

} // namespace ui
