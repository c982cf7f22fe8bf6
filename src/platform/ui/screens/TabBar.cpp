/*
 * Draws a row of equally wide items and reports taps on them. Painting and hit testing both go
 * through itemRect, so an item is tapped where it is drawn. Setters and the items' changed()
 * signals only schedule a repaint, which reads the items afresh. A tap is emitted as itemTapped
 * and doesn't move the selection; the owner does that with setSelectedIndex.
 */
#include "platform/ui/screens/TabBar.h"

#include "platform/ui/core/Screen.h"
#include "platform/ui/screens/TabBarItem.h"
#include "platform/ui/views/Color.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace ui {
namespace {
constexpr qreal kImageTop = 5;
constexpr qreal kImageSize = 25;
constexpr qreal kTitleBottom = 4;
} // namespace

TabBar::TabBar(QWidget *parent)
    : View(parent) {
    setObjectName(QStringLiteral("tabBar"));
    setBackgroundColor(Color::barGround());
}

TabBarItem *TabBar::item(int index) const {
    return m_items.value(index);
}

void TabBar::setItems(const QList<TabBarItem *> &items) {
    // Old items may live on elsewhere and would keep repainting this bar, so they are
    // disconnected. Those deleted meanwhile read as null and are skipped.
    for (const auto &it : std::as_const(m_items)) {
        if (it)
            disconnect(it, nullptr, this, nullptr);
    }
    m_items.clear();
    for (TabBarItem *it : items) {
        m_items.append(it);
        connect(it, &TabBarItem::changed, this, qOverload<>(&QWidget::update));
    }
    update();
}

void TabBar::setSelectedIndex(int index) {
    m_selected = index;
    update();
}

// Each left edge is computed from the exact width, so rounding doesn't add up. A bar 375 wide with
// 4 items has a width of 93.75 each, giving left edges 0, 94, 188 and 281.
QRect TabBar::itemRect(int index) const {
    if (m_items.isEmpty())
        return {};
    const qreal w = qreal(width()) / m_items.size();
    return QRect(qRound(w * index), 0, qRound(w), Screen::kTabBarHeight);
}

void TabBar::setBackgroundImage(const QImage &image) {
    m_backgroundImage = image;
    update();
}

void TabBar::setShadowImage(const QImage &image) {
    m_shadowImage = image;
    m_hasShadowImage = true;
    update();
}

void TabBar::paintContent(QPainter &p) {
    if (!m_backgroundImage.isNull())
        p.drawImage(QRectF(rect()), m_backgroundImage);
    if (!m_hasShadowImage)
        p.fillRect(QRectF(0, 0, width(), 0.5), Color::barShadow());
    else if (!m_shadowImage.isNull())
        p.drawImage(
            QRectF(0, 0, width(), m_shadowImage.height() / m_shadowImage.devicePixelRatio()),
            m_shadowImage);
    for (int i = 0; i < m_items.size(); ++i) {
        TabBarItem *item = m_items.at(i);
        if (!item)
            continue;
        const QRectF box(itemRect(i));
        const bool selected = i == m_selected;
        const auto state = selected ? TabBarItem::Selected : TabBarItem::Normal;
        QImage img =
            selected && !item->selectedImage().isNull() ? item->selectedImage() : item->image();
        const bool hasTitle = !item->title().isEmpty();
        const QMarginsF in = item->imageInsets();
        if (!img.isNull()) {
            QSizeF s = QSizeF(img.size()) / img.devicePixelRatio();
            // Images up to 35 high keep their size. One of 40 by 40 is scaled to 25 by 25, and a
            // wide one shrinks until its longer side fits.
            if (s.height() > kImageSize * 1.4)
                s.scale(kImageSize, kImageSize, Qt::KeepAspectRatio);
            const qreal top =
                hasTitle ? box.top() + kImageTop : box.top() + (box.height() - s.height()) / 2;
            QRectF r(box.center().x() - s.width() / 2, top, s.width(), s.height());
            // Insets move the image without resizing it: top 6 and bottom -6 shift it down by 6.
            r.translate((in.left() - in.right()) / 2, (in.top() - in.bottom()) / 2);
            p.drawImage(r, img);
        }
        if (hasTitle) {
            const QFont font = item->titleFont(state);
            p.setFont(font);
            p.setPen(item->titleColor(state));
            const QFontMetricsF metrics(font);
            const qreal th = metrics.height();
            p.drawText(QRectF(box.left(), box.bottom() - kTitleBottom - th, box.width(), th),
                       Qt::AlignCenter,
                       metrics.elidedText(item->title(), Qt::ElideRight, box.width()));
        }
    }
}

void TabBar::mousePressEvent(QMouseEvent *event) {
    m_pressed = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        // Rounded neighbours can share a column, such as x 281 in a bar 375 wide with 4 items; the
        // later item wins.
        if (itemRect(i).contains(event->position().toPoint()))
            m_pressed = i;
    }
    event->accept();
}

void TabBar::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    // The press is cleared before the signal goes out, so a slot finds no press pending. Releasing
    // outside the pressed item taps nothing.
    const int pressed = std::exchange(m_pressed, -1);
    if (pressed >= 0 && itemRect(pressed).contains(event->position().toPoint()))
        Q_EMIT itemTapped(pressed);
}

} // namespace ui
