/*
 * Lays out one button per title in a scroll view, with a slider that marks the selection.
 * reloadData moves the old buttons to idle pools, gets new ones from the factory or the pools, and
 * ends in layoutSubviews, which computes the frames that the slider and the scrolling rely on.
 * While m_position is set, slider and title colours follow it instead of m_selected alone. Those
 * colours are temporary overrides listed in m_tints, and they have to be cleared before an item is
 * restyled or its own colours are read.
 */
#include "platform/ui/paging/PagedMenuBar.h"

#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"

#include <QFontMetricsF>
#include <cmath>

namespace ui {
namespace {
constexpr qreal kTitleFontSize = 15;
const QColor kSeparatorColor(230, 230, 230);
// Dynamic properties kept on the buttons: the first names the idle pool reloadData returns an item
// to, the second keeps styleItem from restyling it.
constexpr char kReuseProperty[] = "ui.menuItemIdentifier";
constexpr char kCustomProperty[] = "ui.menuItemCustom";

// The colour the item's title shows in the given selection state, whoever styled it.
QColor shownTitleColor(Button *item, bool selected) {
    const bool was = item->isSelected();
    if (was == selected)
        return item->currentTitleColor();
    item->setSelected(selected);
    const QColor color = item->currentTitleColor();
    item->setSelected(was);
    return color;
}

// Mixes each channel, alpha included: from 0.6 to 0.2 at t 0.25 gives 0.5. At or beyond the ends
// the given colour itself comes back, with no rounding.
QColor blend(const QColor &from, const QColor &to, qreal t) {
    if (t <= 0)
        return from;
    if (t >= 1)
        return to;
    const auto mix = [t](float a, float b) { return a + (b - a) * float(t); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}
} // namespace

// The slider lives in the scroll view and moves with the items, while the separator belongs to the
// bar and stays put.
PagedMenuBar::PagedMenuBar(QWidget *parent)
    : View(parent)
    , m_scroll(new ScrollView(this))
    , m_slider(new View(m_scroll))
    , m_separator(new View(this))
    , m_normalFont(Font::named(Font::kRegularName, kTitleFontSize))
    , m_selectedFont(Font::named(Font::kRegularName, kTitleFontSize)) {
    setBackgroundColor(Qt::white);
    m_scroll->setShowsHorizontalScrollIndicator(false);
    m_scroll->setObjectName(QStringLiteral("menuBarScroll"));
    m_slider->setBackgroundColor(defaultSliderColor());
    m_slider->setObjectName(QStringLiteral("menuSlider"));
    m_slider->setUserInteractionEnabled(false);
    m_separator->setBackgroundColor(kSeparatorColor);
    m_separator->setUserInteractionEnabled(false);
}

PagedMenuBar::~PagedMenuBar() = default;

void PagedMenuBar::setTitles(const QStringList &titles) {
    m_titles = titles;
    reloadData();
}

// Taking an item removes it from its pool, so it cannot be handed out twice. The pools hold
// guarded pointers, and entries whose button has been deleted in the meantime are dropped on the
// way.
Button *PagedMenuBar::dequeueReusableItem(const QString &identifier) {
    auto &idle = m_idle[identifier];
    while (!idle.isEmpty()) {
        if (Button *b = idle.takeLast())
            return b;
    }
    auto *b = new Button(m_scroll);
    b->setProperty(kReuseProperty, identifier);
    return b;
}

Button *PagedMenuBar::itemAt(int index) const {
    return m_items.value(index);
}

void PagedMenuBar::reloadData() {
    // Makers restyle reused items: their own colours must be back first.
    m_position.reset();
    clearTints();
    for (const QPointer<Button> &item : std::as_const(m_items)) {
        if (!item)
            continue;
        item->hide();
        // Drops the click connection made for the old index; a reused button would otherwise also
        // select its former position.
        item->disconnect(this);
        m_idle[item->property(kReuseProperty).toString()].append(item);
    }
    m_items.clear();
    for (int i = 0; i < m_titles.size(); ++i) {
        // The old items are all in their pools by now, so the factory can get them through
        // dequeueReusableItem. A null result means a plain title button from the pool with the
        // empty identifier.
        Button *item = m_factory ? m_factory(i) : nullptr;
        const bool custom = item;
        if (!item) {
            item = dequeueReusableItem(QString());
            item->setTitle(m_titles[i]);
            item->setTitle(m_titles[i], Button::Selected);
        }
        item->setProperty(kCustomProperty, custom);
        if (item->parentWidget() != m_scroll)
            item->setParent(m_scroll);
        item->setObjectName(QStringLiteral("menuItem%1").arg(i));
        item->show();
        // Selects first, so the handler already sees the new selectedIndex.
        connect(item, &Button::clicked, this, [this, i] {
            selectItem(i, true);
            if (m_onSelect)
                m_onSelect(i);
        });
        m_items.append(item);
    }
    // Keeps the selection where it can: with item 4 selected, a reload to 3 titles selects item 2,
    // and an empty bar falls back to 0. The selection handler is not called.
    m_selected = qBound(0, m_selected, qMax(0, int(m_titles.size()) - 1));
    layoutSubviews();
}

// Custom items get the selected state too, but keep their own colours and fonts.
void PagedMenuBar::styleItem(Button *item, bool selected) const {
    item->setSelected(selected);
    if (item->property(kCustomProperty).toBool())
        return; // styled by its maker
    item->setTitleColor(m_normalColor);
    item->setTitleColor(m_selectedColor, Button::Selected);
    item->setTitleFont(selected ? m_selectedFont : m_normalFont);
}

// An index outside the items changes nothing. Tints go before styling, because clearing them later
// would write old colours over the new ones.
void PagedMenuBar::selectItem(int index, bool) {
    if (index < 0 || index >= m_items.size())
        return;
    m_position.reset();
    clearTints();
    m_selected = index;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i])
            styleItem(m_items[i], i == index);
    }
    placeSlider();
    // With a bar 320 wide and offset limits 0 and 280, an item centred at 400 scrolls to 240, and
    // one centred at 50 would give -110 and stays at 0.
    const QRectF f = m_frames.value(index);
    // Keep the selected item in sight, centred where the content allows.
    const qreal x = qBound(m_scroll->minimumContentOffset().x(), f.center().x() - width() / 2.0,
                           m_scroll->maximumContentOffset().x());
    m_scroll->setContentOffset(QPointF(x, 0));
}

void PagedMenuBar::setSelectionPosition(qreal position) {
    if (m_items.isEmpty())
        return;
    // Clamped to the first and last item, so dragging past either end leaves the slider on that
    // item.
    m_position = qBound<qreal>(0, position, m_items.size() - 1);
    applyPositionColors();
    placeSlider();
}

// Puts each colour back into the state it was taken from, even if the item's selection has changed
// since. Items deleted meanwhile are skipped.
void PagedMenuBar::clearTints() {
    for (const Tint &tint : std::as_const(m_tints)) {
        if (tint.item)
            tint.item->setTitleColor(tint.natural, Button::State(tint.state));
    }
    m_tints.clear();
}

void PagedMenuBar::applyPositionColors() {
    // Without this the blend below would read the previous step's tint as the item's own colour
    // and drift further with each step of a drag.
    clearTints();
    if (!m_position)
        return;
    const qreal at = *m_position;
    const int low = int(std::floor(at));
    const int high = int(std::ceil(at));
    // The two items around the position take the selected colour by nearness; the selected item,
    // when it is neither, shows the normal one.
    QList<int> involved{low};
    if (high != low)
        involved.append(high);
    if (!involved.contains(m_selected))
        involved.append(m_selected);
    for (int i : std::as_const(involved)) {
        Button *item = m_items.value(i);
        if (!item)
            continue;
        const QColor normal = shownTitleColor(item, false);
        const QColor selected = shownTitleColor(item, true);
        // At 1.25 item 1 weighs 0.75 and item 2 weighs 0.25; a selected item 0 gets 1 - 1.25,
        // raised to 0, and so its normal colour.
        const qreal weight = qMax<qreal>(0, 1 - qAbs(at - i));
        const QColor wanted = blend(normal, selected, weight);
        const QColor natural = item->isSelected() ? selected : normal;
        if (wanted == natural)
            continue;
        // The override goes into the state the button is in now, since that is the one it
        // displays.
        const int state = item->isSelected() ? Button::Selected : Button::Normal;
        m_tints.append({item, state, natural});
        item->setTitleColor(wanted, Button::State(state));
    }
}

// Tints are taken off first and applied again after styleItem, which rewrites the base colours
// they are blended from. The slider comes last because it needs the finished frames.
void PagedMenuBar::layoutSubviews() {
    clearTints();
    m_scroll->setGeometry(rect());
    m_separator->setGeometry(0, height() - 1, width(), 1);
    m_separator->raise();
    m_frames.clear();
    const int n = int(m_items.size());
    qreal x = 0;
    for (int i = 0; i < n; ++i) {
        qreal w = width() / qreal(qMax(1, n));
        if (m_style == LayoutStyle::TextWidth) {
            const QFont font = i == m_selected ? m_selectedFont : m_normalFont;
            // Rounded up so the title is not cut: a text 41.3 wide with spacing 25 makes an item
            // 67 wide. The title sets the width of custom items too.
            w = std::ceil(QFontMetricsF(font).horizontalAdvance(m_titles.value(i))) + m_spacing;
        }
        const QRectF frame(x, 0, w, height());
        m_frames.append(frame);
        if (m_items[i])
            m_scroll->addContentSubview(m_items[i], frame);
        x += w;
    }
    m_scroll->setContentSize(QSizeF(x, height()));
    for (int i = 0; i < n; ++i) {
        if (m_items[i])
            styleItem(m_items[i], i == m_selected);
    }
    applyPositionColors();
    placeSlider();
}

// A set width wins. Otherwise the title is measured in the selected font, and with equal widths it
// is capped at the item: a title of 100 in an item of 80 gives 80.
qreal PagedMenuBar::sliderWidth(int index) const {
    if (m_sliderWidth > 0)
        return m_sliderWidth;
    qreal w = QFontMetricsF(m_selectedFont).horizontalAdvance(m_titles.value(index));
    if (m_style == LayoutStyle::EqualWidth)
        w = qMin(w, m_frames.value(index).width());
    return w;
}

void PagedMenuBar::placeSlider() {
    const QRectF f = m_frames.value(m_selected);
    // An index without a frame yields a null rectangle, as in an empty bar, so there is nothing to
    // mark.
    if (f.isNull()) {
        m_slider->hide();
        return;
    }
    qreal centre = f.center().x();
    qreal w = sliderWidth(m_selected);
    if (m_position) {
        const int low = int(std::floor(*m_position));
        // On the last item there is no next one; high then equals low, and t is 0.
        const int high = qMin(low + 1, int(m_frames.size()) - 1);
        const qreal t = *m_position - low;
        const qreal lowCentre = m_frames.value(low).center().x();
        // At 1.25, with centres 100 and 180 and widths 40 and 60, the slider is centred at 120 and
        // 45 wide, so its left edge is at 97.5.
        centre = lowCentre + (m_frames.value(high).center().x() - lowCentre) * t;
        w = sliderWidth(low) + (sliderWidth(high) - sliderWidth(low)) * t;
    }
    const QRectF slider(centre - w / 2, height() - m_sliderHeight + m_sliderOffset, w,
                        m_sliderHeight);
    m_scroll->addContentSubview(m_slider, slider);
    m_slider->setVisible(!m_sliderHidden);
    // Adding or showing items can change the stacking, so the slider is lifted above them again.
    m_slider->raise();
}

void PagedMenuBar::setLayoutStyle(LayoutStyle style) {
    m_style = style;
    layoutSubviews();
}

void PagedMenuBar::setItemSpacing(qreal spacing) {
    m_spacing = spacing;
    layoutSubviews();
}

// Goes through the full layout so that tints from a shown position are removed before the new
// colour is set and then blended afresh from it.
void PagedMenuBar::setNormalColor(const QColor &color) {
    m_normalColor = color;
    layoutSubviews();
}

void PagedMenuBar::setSelectedColor(const QColor &color) {
    m_selectedColor = color;
    layoutSubviews();
}

// The font affects item widths under TextWidth, so the frames have to be computed again.
void PagedMenuBar::setNormalFont(const QFont &font) {
    m_normalFont = font;
    layoutSubviews();
}

void PagedMenuBar::setSelectedFont(const QFont &font) {
    m_selectedFont = font;
    layoutSubviews();
}

void PagedMenuBar::setSliderColor(const QColor &color) {
    m_slider->setBackgroundColor(color);
}

// Height, width and offset concern the slider alone; the item frames stay valid, and placing it
// again is enough.
void PagedMenuBar::setSliderHeight(qreal height) {
    m_sliderHeight = height;
    placeSlider();
}

void PagedMenuBar::setSliderWidth(qreal width) {
    m_sliderWidth = width;
    placeSlider();
}

void PagedMenuBar::setSliderOffset(qreal offset) {
    m_sliderOffset = offset;
    placeSlider();
}

void PagedMenuBar::setSliderHidden(bool hidden) {
    // Remembered as well as applied, because placeSlider sets the visibility again on later
    // layouts.
    m_sliderHidden = hidden;
    m_slider->setVisible(!hidden);
}

void PagedMenuBar::setSeparatorHidden(bool hidden) {
    m_separator->setVisible(!hidden);
}

void PagedMenuBar::setSeparatorColor(const QColor &color) {
    m_separator->setBackgroundColor(color);
}

} // namespace ui
