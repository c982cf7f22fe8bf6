#pragma once

#include "platform/ui/views/View.h"

#include <QPointer>
#include <vector>

namespace ui {

class PickerView;

// The rows of a picker's columns and what a user's choice does. Only the counts are required.
class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;
    virtual int numberOfComponents(PickerView *picker) = 0;
    virtual int numberOfRows(PickerView *picker, int component) = 0;
    virtual QString titleForRow(PickerView *, int, int) { return {}; }
    // The view of a row; `reusing` is a row view handed back for reuse, or null. A null answer
    // shows the title in a plain centred label.
    virtual QWidget *viewForRow(PickerView *, int, int, QWidget *) { return nullptr; }
    virtual qreal rowHeight(PickerView *, int) { return 40; }
    // The user settled a column on a row (by dragging, tapping a row or the wheel).
    virtual void didSelectRow(PickerView *, int, int) {}
};

// A wheel of one or more columns: each column scrolls vertically and snaps to a row, the row
// in the middle band being the column's selection. Only the rows in sight have views.
class PickerView : public View {
    Q_OBJECT
public:
    explicit PickerView(QWidget *parent = nullptr);
    ~PickerView() override;

    // Not owned; the delegate outlives the picker or clears itself first.
    void setDelegate(PickerViewDelegate *delegate);
    int numberOfComponents() const { return int(m_columns.size()); }
    int numberOfRows(int component) const;
    void reloadAllComponents();
    // Asks the column's rows again; the selection is kept when still in range, else clamped.
    void reloadComponent(int component);
    // Selects without telling the delegate. Out of range rows are ignored.
    void selectRow(int row, int component, bool animated);
    // The column's selected row, -1 when it has no rows.
    int selectedRow(int component) const;
    // The view shown for a row in sight, else null.
    QWidget *viewForRow(int row, int component) const;

Q_SIGNALS:
    void rowSelected(int row, int component);

protected:
    void layoutSubviews() override;
    void paintContent(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct Column {
        View *container = nullptr;
        int rows = 0;
        int selected = 0;
        qreal rowHeight = 40;
        qreal offset = 0; // scroll position: rowHeight * the row in the middle
        int generation = 0;
        std::vector<std::pair<int, QPointer<QWidget>>> shown;
        std::vector<QPointer<QWidget>> pool;
    };

    void loadColumn(int component);
    void layoutColumn(int component);
    void scrollTo(int component, int row, bool animated, bool notify);
    int columnAt(qreal x) const;
    qreal middle() const { return height() / 2.0; }

    PickerViewDelegate *m_delegate = nullptr;
    std::vector<Column> m_columns;
    int m_dragColumn = -1;
    qreal m_pressY = 0;
    qreal m_pressOffset = 0;
    bool m_dragged = false;
};

} // namespace ui
