/*
 * Stores what a bar shows for one screen and emits changed() after a setter has stored its value,
 * so a listener reads the new state.
 */
#include "platform/ui/screens/NavigationItem.h"

#include "platform/ui/screens/BarButtonItem.h"

namespace ui {

NavigationItem::NavigationItem(QObject *parent)
    : QObject(parent) {}

void NavigationItem::setTitle(const QString &title) {
    m_title = title;
    Q_EMIT changed();
}

// A different view replaces and deletes the old one; setting the same view again keeps it. The new
// view is hidden here and stays so until something shows it.
void NavigationItem::setTitleView(QWidget *view) {
    if (m_titleView && m_titleView != view)
        m_titleView->deleteLater();
    m_titleView = view;
    if (view)
        view->hide();
    Q_EMIT changed();
}

// Drops null entries and keeps the order, so a, null, b becomes a, b. An item that already has a
// parent keeps it and must outlive its use here.
QList<BarButtonItem *> NavigationItem::adopt(const QList<BarButtonItem *> &items) {
    QList<BarButtonItem *> out;
    for (BarButtonItem *item : items) {
        if (!item)
            continue;
        if (!item->parent())
            item->setParent(this);
        out.append(item);
    }
    return out;
}

void NavigationItem::setLeftBarButtonItems(const QList<BarButtonItem *> &items) {
    m_left = adopt(items);
    Q_EMIT changed();
}

void NavigationItem::setLeftBarButtonItem(BarButtonItem *item) {
    setLeftBarButtonItems(item ? QList<BarButtonItem *>{item} : QList<BarButtonItem *>{});
}

void NavigationItem::setRightBarButtonItems(const QList<BarButtonItem *> &items) {
    m_right = adopt(items);
    Q_EMIT changed();
}

void NavigationItem::setRightBarButtonItem(BarButtonItem *item) {
    setRightBarButtonItems(item ? QList<BarButtonItem *>{item} : QList<BarButtonItem *>{});
}

void NavigationItem::setHidesBackButton(bool hides) {
    m_hidesBack = hides;
    Q_EMIT changed();
}

} // namespace ui
