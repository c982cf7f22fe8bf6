/*
 * Keeps a scroll offset for each column, with row n in the middle when the offset is n times the
 * row height, and holds views just for the rows around the sight. Setting a delegate or reloading
 * goes through loadColumn, which reads counts and heights, and then layoutColumn, which places the
 * rows. Dragging changes the offset directly; releases, the wheel and selectRow go through
 * scrollTo, which snaps to a row. Each column's generation number tells a running snap that
 * something newer has taken over.
 */
#include "platform/ui/pickers/PickerView.h"

#include "platform/ui/core/Animator.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace ui {
namespace {
constexpr qreal kDragSlop = 4;
constexpr qreal kFadePerRow = 0.25; // alpha lost per row away from the middle
constexpr qreal kMinAlpha = 0.3;
constexpr qreal kDefaultFontSize = 20;
constexpr int kSnapMs = 200;
} // namespace

PickerView::PickerView(QWidget *parent)
    : View(parent) {
    setObjectName(QStringLiteral("pickerView"));
}

PickerView::~PickerView() = default;

// Columns exist only while a delegate is set: a null one brings the count to 0 and removes them
// all. loadColumn relies on this when it calls the delegate unchecked.
void PickerView::setDelegate(PickerViewDelegate *delegate) {
    m_delegate = delegate;
    reloadAllComponents();
}

int PickerView::numberOfRows(int component) const {
    if (component < 0 || component >= numberOfComponents())
        return 0;
    return m_columns[size_t(component)].rows;
}

int PickerView::selectedRow(int component) const {
    if (component < 0 || component >= numberOfComponents())
        return -1;
    const Column &c = m_columns[size_t(component)];
    // An empty column still stores row 0 as its selection, so the row count decides.
    return c.rows > 0 ? c.selected : -1;
}

QWidget *PickerView::viewForRow(int row, int component) const {
    if (component < 0 || component >= numberOfComponents())
        return nullptr;
    for (const auto &[r, view] : m_columns[size_t(component)].shown) {
        if (r == row)
            return view;
    }
    return nullptr;
}

void PickerView::reloadAllComponents() {
    const int count = m_delegate ? qMax(0, m_delegate->numberOfComponents(this)) : 0;
    while (int(m_columns.size()) > count) {
        // The row views, shown or pooled, are children of the container and go with it.
        if (m_columns.back().container)
            m_columns.back().container->deleteLater();
        m_columns.pop_back();
    }
    while (int(m_columns.size()) < count) {
        Column c;
        c.container = new View(this);
        c.container->setClipsToBounds(true);
        // Touches go to the picker, which scrolls the column under them.
        c.container->setUserInteractionEnabled(false);
        c.container->show();
        m_columns.push_back(std::move(c));
    }
    for (int i = 0; i < count; ++i)
        loadColumn(i);
    // Called directly, since a new count changes the column widths without any resize of the
    // picker.
    layoutSubviews();
}

void PickerView::reloadComponent(int component) {
    if (component < 0 || component >= numberOfComponents())
        return;
    loadColumn(component);
    layoutColumn(component);
}

void PickerView::loadColumn(int component) {
    Column &c = m_columns[size_t(component)];
    c.rows = qMax(0, m_delegate->numberOfRows(this, component));
    // At least 1, because the offset is divided by it to find rows.
    c.rowHeight = qMax<qreal>(1, m_delegate->rowHeight(this, component));
    // With row 7 selected and 5 rows left, the selection becomes 4 and, at height 40, the offset
    // 160.
    c.selected = qBound(0, c.selected, qMax(0, c.rows - 1));
    c.offset = c.selected * c.rowHeight;
    // Stops a running snap, whose target was worked out from the old rows and height.
    ++c.generation;
    for (auto &[row, view] : c.shown) {
        if (view) {
            view->hide();
            c.pool.push_back(view);
        }
    }
    c.shown.clear();
}

void PickerView::selectRow(int row, int component, bool animated) {
    if (component < 0 || component >= numberOfComponents())
        return;
    if (row < 0 || row >= m_columns[size_t(component)].rows)
        return;
    scrollTo(component, row, animated, false);
}

// Moves a column to a row that the caller has already checked. The selection changes at once,
// before the animation ends, so selectedRow reports the target during the snap. With `notify`, the
// delegate and then the signal hear of it at the end, provided the row differs from the one
// selected before.
void PickerView::scrollTo(int component, int row, bool animated, bool notify) {
    Column &c = m_columns[size_t(component)];
    const bool changed = c.selected != row;
    c.selected = row;
    const int generation = ++c.generation;
    const qreal from = c.offset;
    const qreal to = row * c.rowHeight;
    auto finish = [this, component, row, notify, changed] {
        if (!notify || !changed)
            return;
        if (m_delegate)
            m_delegate->didSelectRow(this, row, component);
        Q_EMIT rowSelected(row, component);
    };
    // qFuzzyCompare is relative and of no use against 0, the offset of the first row, hence the 1
    // added to both.
    if (!animated || qFuzzyCompare(from + 1, to + 1)) {
        c.offset = to;
        layoutColumn(component);
        return finish();
    }
    // The steps look the column up by index each time, because a reload may remove columns or move
    // them in memory while the snap runs.
    Animator::run(
        this, kSnapMs,
        [this, component, generation, from, to](qreal t) {
            if (component >= numberOfComponents())
                return;
            Column &col = m_columns[size_t(component)];
            if (col.generation != generation)
                return;
            col.offset = from + (to - from) * t;
            layoutColumn(component);
        },
        [this, component, generation, finish] {
            if (component < numberOfComponents() &&
                m_columns[size_t(component)].generation == generation)
                finish();
        });
}

void PickerView::layoutSubviews() {
    const int count = numberOfComponents();
    if (count == 0)
        return;
    const qreal w = qreal(width()) / count;
    for (int i = 0; i < count; ++i) {
        // Both edges are rounded from the same product, so columns meet without gaps: a width of
        // 100 in three gives 33, 34 and 33.
        const int left = qRound(i * w);
        m_columns[size_t(i)].container->setGeometry(left, 0, qRound((i + 1) * w) - left, height());
        layoutColumn(i);
    }
}

void PickerView::layoutColumn(int component) {
    Column &c = m_columns[size_t(component)];
    const qreal h = c.rowHeight;
    // Height 200, row height 40 and offset 80 give rows 0 to 5, cut to the rows that exist; row 5
    // starts right at the lower edge.
    const int first = qMax(0, int(std::floor((c.offset - middle()) / h)));
    const int last = qMin(c.rows - 1, int(std::ceil((c.offset + middle()) / h)));

    // Rows that left the sight go back to the pool.
    for (auto it = c.shown.begin(); it != c.shown.end();) {
        if (!it->second || it->first < first || it->first > last) {
            if (it->second) {
                it->second->hide();
                c.pool.push_back(it->second);
            }
            it = c.shown.erase(it);
        } else {
            ++it;
        }
    }
    for (int row = first; row <= last; ++row) {
        QWidget *view = viewForRow(row, component);
        if (!view) {
            QWidget *reusing = nullptr;
            // Pooled views may have been deleted meanwhile and read as null; those are dropped
            // until a live one turns up.
            while (!c.pool.empty() && !reusing) {
                reusing = c.pool.back();
                c.pool.pop_back();
            }
            view = m_delegate ? m_delegate->viewForRow(this, row, component, reusing) : nullptr;
            if (!view) {
                // The delegate gave no view, so a pooled Label is used again, or a new one made.
                auto *label = qobject_cast<Label *>(reusing);
                if (!label) {
                    label = new Label(c.container);
                    label->setFont(Font::system(kDefaultFontSize));
                    label->setAlignment(Qt::AlignCenter);
                }
                label->setText(m_delegate ? m_delegate->titleForRow(this, row, component)
                                          : QString());
                view = label;
            }
            // A pooled view that was offered but not used is out of the pool and would otherwise
            // linger hidden in the container.
            if (reusing && reusing != view)
                reusing->deleteLater();
            view->setParent(c.container);
            c.shown.emplace_back(row, view);
        }
        const qreal centre = middle() + row * h - c.offset;
        view->setGeometry(QRectF(0, centre - h / 2, c.container->width(), h).toRect());
        // One row from the middle gives 0.75 and two give 0.5; three would give 0.25 and are held
        // at 0.3. Views that are not a View stay opaque.
        if (auto *v = qobject_cast<View *>(view))
            v->setAlpha(qMax(kMinAlpha, 1 - kFadePerRow * std::abs(centre - middle()) / h));
        view->show();
    }
}

void PickerView::paintContent(QPainter &painter) {
    if (m_columns.empty())
        return;
    const qreal h = m_columns.front().rowHeight;
    painter.setPen(QPen(Color::separator(), 1));
    painter.drawLine(QPointF(0, middle() - h / 2), QPointF(width(), middle() - h / 2));
    painter.drawLine(QPointF(0, middle() + h / 2), QPointF(width(), middle() + h / 2));
}

int PickerView::columnAt(qreal x) const {
    for (int i = 0; i < numberOfComponents(); ++i) {
        if (m_columns[size_t(i)].container->geometry().contains(QPoint(int(x), height() / 2)))
            return i;
    }
    return -1;
}

void PickerView::mousePressEvent(QMouseEvent *event) {
    m_dragColumn = columnAt(event->position().x());
    m_dragged = false;
    m_pressY = event->position().y();
    if (m_dragColumn >= 0) {
        Column &c = m_columns[size_t(m_dragColumn)];
        ++c.generation; // a drag stops a running snap
        m_pressOffset = c.offset;
    }
    event->accept();
}

void PickerView::mouseMoveEvent(QMouseEvent *event) {
    if (m_dragColumn < 0)
        return;
    const qreal dy = event->position().y() - m_pressY;
    // Until the pointer has moved this far the press still counts as a tap; afterwards even small
    // moves scroll.
    if (!m_dragged && std::abs(dy) < kDragSlop)
        return;
    m_dragged = true;
    Column &c = m_columns[size_t(m_dragColumn)];
    // A row's worth of give past either end.
    c.offset =
        qBound(-c.rowHeight, m_pressOffset - dy, qMax(0, c.rows - 1) * c.rowHeight + c.rowHeight);
    layoutColumn(m_dragColumn);
    event->accept();
}

void PickerView::mouseReleaseEvent(QMouseEvent *event) {
    const int component = m_dragColumn;
    m_dragColumn = -1;
    event->accept();
    if (component < 0 || component >= numberOfComponents())
        return;
    Column &c = m_columns[size_t(component)];
    if (c.rows == 0)
        return;
    // A tap aims at the row under the pointer: height 200, row height 40, offset 80 and a tap at
    // 150 give 130 / 40 = 3.25, row 3. A drag takes the row nearest the middle.
    const qreal target = m_dragged ? c.offset : c.offset + (event->position().y() - middle());
    // Brings a column that was pulled past an end back to its first or last row.
    const int row = qBound(0, int(std::lround(target / c.rowHeight)), c.rows - 1);
    scrollTo(component, row, true, true);
}

void PickerView::wheelEvent(QWheelEvent *event) {
    const int component = columnAt(event->position().x());
    const int steps = event->angleDelta().y() / 120;
    event->accept();
    if (component < 0 || steps == 0)
        return;
    const Column &c = m_columns[size_t(component)];
    if (c.rows == 0)
        return;
    // Turning the wheel up goes to earlier rows: from row 3, a delta of 240 leads to row 1.
    // Counting from the selection, not the offset, lets quick notches add up during a snap.
    scrollTo(component, qBound(0, c.selected - steps, c.rows - 1), true, true);
}

} // namespace ui
