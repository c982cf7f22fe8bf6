/*
 * Computes item frames line by line and keeps them for later queries. prepareLayout asks the view
 * for counts and the delegate for sizes, then fills m_items, indexed by section and then item, and
 * m_contentSize. The query methods just read these, so they answer from the last prepareLayout; a
 * new setting or view size has no effect on them until it runs again.
 */
#include "platform/ui/lists/CollectionViewFlowLayout.h"

#include "platform/ui/lists/CollectionView.h"
#include "platform/ui/lists/CollectionViewDelegate.h"

namespace ui {

void CollectionViewFlowLayout::prepareLayout() {
    m_items.clear();
    m_contentSize = QSizeF();
    CollectionView *cv = collectionView();
    if (!cv)
        return;
    CollectionViewDelegate *d = cv->delegate();
    const bool vertical = m_direction == ScrollDirection::Vertical;
    // Works in (main, cross) terms: main runs along a line, cross across lines.
    auto mainOf = [vertical](const QSizeF &s) { return vertical ? s.width() : s.height(); };
    auto crossOf = [vertical](const QSizeF &s) { return vertical ? s.height() : s.width(); };
    const qreal extent = vertical ? cv->width() : cv->height();
    qreal cursor = 0;
    const int sections = cv->numberOfSections();
    m_items.resize(sections);
    for (int s = 0; s < sections; ++s) {
        const QMarginsF in =
            d ? d->insetForSection(cv, s).value_or(m_sectionInset) : m_sectionInset;
        const qreal lineGap =
            d ? d->minimumLineSpacingForSection(cv, s).value_or(m_lineSpacing) : m_lineSpacing;
        const qreal itemGap =
            d ? d->minimumInteritemSpacingForSection(cv, s).value_or(m_itemSpacing) : m_itemSpacing;
        const qreal mainStart = vertical ? in.left() : in.top();
        const qreal available = extent - mainStart - (vertical ? in.right() : in.bottom());
        cursor += vertical ? in.top() : in.left();
        const int count = cv->numberOfItems(s);
        auto &items = m_items[s];
        items.resize(count);
        std::vector<int> line;
        qreal lineMain = 0;
        bool firstLine = true;
        auto flush = [&] {
            if (line.empty())
                return;
            if (!firstLine)
                cursor += lineGap;
            firstLine = false;
            qreal lineCross = 0;
            qreal used = 0;
            for (int i : line) {
                lineCross = qMax(lineCross, crossOf(items[i].frame.size()));
                used += mainOf(items[i].frame.size());
            }
            // Leftover room widens the gaps, which never fall below itemGap: three items of 100 in
            // 340 available get (340 - 300) / 2 = 20 between them instead of 10. A lone item gets
            // 0, which also avoids dividing by zero.
            const qreal gap =
                line.size() > 1 ? qMax(itemGap, (available - used) / (line.size() - 1)) : 0;
            qreal pos = mainStart;
            for (int i : line) {
                const QSizeF size = items[i].frame.size();
                const qreal c = cursor + (lineCross - crossOf(size)) / 2;
                items[i].frame.moveTopLeft(vertical ? QPointF(pos, c) : QPointF(c, pos));
                pos += mainOf(size) + gap;
            }
            cursor += lineCross;
            line.clear();
            lineMain = 0;
        };
        for (int i = 0; i < count; ++i) {
            const IndexPath ip{s, i};
            const QSizeF size = d ? d->sizeForItem(cv, ip).value_or(m_itemSize) : m_itemSize;
            // Placed at the origin for now; flush moves it once the whole line is known.
            items[i] = LayoutAttributes{ip, QRectF(QPointF(0, 0), size)};
            const qreal need = (line.empty() ? 0 : lineMain + itemGap) + mainOf(size);
            // The tolerance absorbs rounding, so a line that fits exactly is not broken. An empty
            // line takes whatever comes, so an item larger than the available room still gets
            // placed.
            if (!line.empty() && need > available + 0.01)
                flush();
            lineMain = (line.empty() ? 0 : lineMain + itemGap) + mainOf(size);
            line.push_back(i);
        }
        // The last line has no following item to push it out.
        flush();
        cursor += vertical ? in.bottom() : in.right();
    }
    m_contentSize = vertical ? QSizeF(cv->width(), cursor) : QSizeF(cursor, cv->height());
}

QSizeF CollectionViewFlowLayout::collectionViewContentSize() const {
    return m_contentSize;
}

QList<LayoutAttributes>
CollectionViewFlowLayout::layoutAttributesForElementsInRect(const QRectF &rect) const {
    QList<LayoutAttributes> found;
    for (const auto &section : m_items) {
        for (const LayoutAttributes &a : section) {
            // QRectF::intersects is false for an empty rectangle, so a zero-sized item is matched
            // by its corner instead.
            if (a.frame.intersects(rect) || (a.frame.isEmpty() && rect.contains(a.frame.topLeft())))
                found.append(a);
        }
    }
    return found;
}

std::optional<LayoutAttributes>
CollectionViewFlowLayout::layoutAttributesForItem(const IndexPath &ip) const {
    if (ip.section < 0 || ip.section >= int(m_items.size()) || ip.row < 0 ||
        ip.row >= int(m_items[ip.section].size()))
        return std::nullopt;
    return m_items[ip.section][ip.row];
}

} // namespace ui
