/*
 * Owns the view it is given: hides it until it is placed and deletes it with the item, unless
 * something else has deleted it before.
 */
#include "platform/ui/screens/BarButtonItem.h"

namespace ui {

BarButtonItem::BarButtonItem(QWidget *customView, QObject *parent)
    : QObject(parent)
    , m_view(customView) {
    if (m_view)
        m_view->hide();
}

BarButtonItem::BarButtonItem(QObject *parent, qreal width)
    : QObject(parent)
    , m_fixed(true)
    , m_width(width) {}

BarButtonItem::~BarButtonItem() {
    delete m_view.data();
}

BarButtonItem *BarButtonItem::fixedSpace(qreal width, QObject *parent) {
    return new BarButtonItem(parent, width);
}

} // namespace ui
