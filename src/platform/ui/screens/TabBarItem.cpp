/*
 * Holds what one tab shows, with title font and colour kept per state, and emits changed() from
 * each setter defined here, even when the new value equals the old one.
 */
#include "platform/ui/screens/TabBarItem.h"

#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

namespace ui {

TabBarItem::TabBarItem(QObject *parent)
    : QObject(parent) {
    m_colors[Normal] = QColor(146, 146, 146);
    m_colors[Selected] = Color::tint();
}

void TabBarItem::setTitle(const QString &title) {
    m_title = title;
    Q_EMIT changed();
}

void TabBarItem::setImage(const QImage &image) {
    m_image = image;
    Q_EMIT changed();
}

void TabBarItem::setSelectedImage(const QImage &image) {
    m_selectedImage = image;
    Q_EMIT changed();
}

void TabBarItem::setImageInsets(const QMarginsF &insets) {
    m_imageInsets = insets;
    Q_EMIT changed();
}

void TabBarItem::setTitleTextAttributes(const QFont &font, const QColor &color, State state) {
    m_fonts[state] = font;
    m_hasFont[state] = true;
    m_colors[state] = color;
    Q_EMIT changed();
}

// A state without a font of its own takes Normal's, then the system font of size 10. Colours need
// no such fallback, since the constructor fills both.
QFont TabBarItem::titleFont(State state) const {
    if (m_hasFont[state])
        return m_fonts[state];
    if (m_hasFont[Normal])
        return m_fonts[Normal];
    return Font::system(10);
}

QColor TabBarItem::titleColor(State state) const {
    return m_colors[state];
}

} // namespace ui
