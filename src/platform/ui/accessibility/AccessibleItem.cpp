/*
 * Answers accessibility queries for one drawn item by passing its index to the view, which
 * supplies name, rectangle, selection and press handling. Only the view pointer and index are
 * kept, so answers follow the view's current contents. Name, rectangle, state and press check
 * validity first, while the role is the view's item role whatever the index.
 */
#include "platform/ui/accessibility/AccessibleItem.h"

#include "platform/ui/accessibility/AccessibleView.h"

#include <QWidget>

namespace ui {

AccessibleItem::AccessibleItem(AccessibleView *view, int index)
    : m_view(view)
    , m_index(index) {}

bool AccessibleItem::isValid() const {
    // With three items, index 2 is valid and index 3 is not, so an item turns invalid once the
    // view shrinks past it.
    return m_view->isValid() && m_index < m_view->itemCount();
}

QAccessibleInterface *AccessibleItem::parent() const {
    return m_view;
}

QString AccessibleItem::text(QAccessible::Text t) const {
    return t == QAccessible::Name && isValid() ? m_view->itemName(m_index) : QString();
}

QRect AccessibleItem::rect() const {
    if (!isValid())
        return {};
    const QRect local = m_view->itemRect(m_index);
    auto *w = qobject_cast<QWidget *>(m_view->object());
    // Only the corner is mapped to the screen; the size carries over.
    return QRect(w->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role AccessibleItem::role() const {
    return m_view->itemRole();
}

QAccessible::State AccessibleItem::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const QAccessible::State parentState = m_view->state();
    s.invisible = parentState.invisible;
    s.disabled = parentState.disabled;
    s.selectable = true;
    s.selected = m_view->itemSelected(m_index);
    return s;
}

void *AccessibleItem::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
}

QStringList AccessibleItem::actionNames() const {
    return isValid() ? QStringList{pressAction()} : QStringList{};
}

void AccessibleItem::doAction(const QString &action) {
    if (action == pressAction() && isValid())
        m_view->pressItem(m_index);
}

} // namespace ui
