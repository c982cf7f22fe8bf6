/*
 * Presents a widget to assistive technology as a list of children, items the view draws itself
 * first and shown child widgets after them. child() and indexOfChild() map that one order in
 * opposite directions, so a change to either must be matched in the other. Item interfaces are
 * made on demand, registered with QAccessible and kept until the destructor. Two free functions
 * read names off the screen: both collect placed texts, then sort and join them.
 */
#include "platform/ui/accessibility/AccessibleView.h"

#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/accessibility/AccessibleItem.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/View.h"

#include <algorithm>

namespace ui {

namespace {

// Visibility is asked relative to the parent, so a child counts even while the whole screen is
// still hidden, unless it was hidden itself.
bool isShown(const QWidget *w) {
    return !w->isWindow() && w->isVisibleTo(w->parentWidget()) && w->width() > 0 && w->height() > 0;
}

struct Placed {
    QRect frame; // in the root's coordinates
    QString text;
};

// Descends only into children that give no text of their own, so a titled button is one entry and
// a label inside it is not read twice. `skip` leaves out a widget with everything in it.
void collectTexts(const QWidget *root, const QWidget *w, QList<Placed> &found,
                  const QWidget *skip = nullptr) {
    for (QObject *o : w->children()) {
        auto *child = qobject_cast<QWidget *>(o);
        if (!child || child == skip || !isShown(child))
            continue;
        QString text;
        if (auto *label = qobject_cast<Label *>(child))
            text = label->text();
        else if (auto *button = qobject_cast<Button *>(child))
            text = !button->accessibleName().isEmpty() ? button->accessibleName()
                                                       : button->currentTitle();
        else if (!child->accessibleName().isEmpty())
            text = child->accessibleName();
        // Text of spaces or line breaks alone becomes empty here, and the search then goes on
        // inside the child.
        text = text.simplified();
        if (!text.isEmpty())
            found.append({QRect(child->mapTo(root, QPoint(0, 0)), child->size()), text});
        else
            collectTexts(root, child, found, skip);
    }
}

QString inReadingOrder(QList<Placed> found) {
    // Texts on one line (tops within a few points) read left to right.
    std::stable_sort(found.begin(), found.end(), [](const Placed &a, const Placed &b) {
        if (qAbs(a.frame.top() - b.frame.top()) > 4)
            return a.frame.top() < b.frame.top();
        return a.frame.left() < b.frame.left();
    });
    QStringList texts;
    // A repeated text keeps its first place only: "A", "B", "A" reads "A, B".
    for (const Placed &p : found) {
        if (!texts.contains(p.text))
            texts << p.text;
    }
    return texts.join(QStringLiteral(", "));
}

} // namespace

QString textsInside(const QWidget *view) {
    QList<Placed> found;
    collectTexts(view, view, found);
    return inReadingOrder(found);
}

QString textsCoveredBy(const QWidget *view) {
    const QWidget *parent = view->parentWidget();
    if (!parent)
        return {};
    QList<Placed> found;
    collectTexts(parent, parent, found, view);
    // Both rectangles are in the parent's coordinates. The centre decides: a label spanning x 0 to
    // 99 has its centre at 49, so a view starting at x 40 can cover it, one starting at 60 cannot.
    const QRect covered = view->geometry();
    found.removeIf([&](const Placed &p) { return !covered.contains(p.frame.center()); });
    return inReadingOrder(found);
}

AccessibleView::AccessibleView(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

AccessibleView::~AccessibleView() {
    // The items were registered with QAccessible, so they are deleted through it by id; a plain
    // delete would leave its cache pointing at freed objects.
    for (AccessibleItem *item : std::as_const(m_items))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
}

QString AccessibleView::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return name();
    case QAccessible::Description:
        if (!widget()->accessibleDescription().isEmpty())
            return widget()->accessibleDescription();
        return description();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State AccessibleView::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (!widget()->isVisible())
        s.invisible = true;
    return s;
}

QList<QWidget *> AccessibleView::shownChildren() const {
    QList<QWidget *> shown;
    for (QObject *o : widget()->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && isShown(w))
            shown << w;
    }
    return shown;
}

int AccessibleView::childCount() const {
    return itemCount() + int(shownChildren().size());
}

QAccessibleInterface *AccessibleView::child(int index) const {
    const int items = itemCount();
    if (index < 0)
        return nullptr;
    if (index < items)
        return item(index);
    // With 3 items and 2 shown widgets, indexes 3 and 4 are the widgets and 5 gives null.
    const QList<QWidget *> shown = shownChildren();
    if (index - items >= shown.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index - items));
}

int AccessibleView::indexOfChild(const QAccessibleInterface *child) const {
    if (!child)
        return -1;
    const int items = itemCount();
    // Items are made lazily, so m_items can be shorter than itemCount(); it can also be longer
    // after the count has dropped, and those extra entries are not matched.
    for (int i = 0; i < items && i < m_items.size(); ++i) {
        if (m_items.at(i) == child)
            return i;
    }
    auto *w = qobject_cast<QWidget *>(child->object());
    const int at = w ? int(shownChildren().indexOf(w)) : -1;
    // Not found must stay -1: adding the offset to it would name the last item instead.
    return at < 0 ? -1 : items + at;
}

AccessibleItem *AccessibleView::item(int index) const {
    // Fills every gap up to `index`, so a position in the list is the item's index: asking for
    // item 4 first makes 0 to 4. The list never shrinks, and an index keeps its interface.
    while (m_items.size() <= index) {
        auto *item = new AccessibleItem(const_cast<AccessibleView *>(this), int(m_items.size()));
        QAccessible::registerAccessibleInterface(item);
        m_items.append(item);
    }
    return m_items.at(index);
}

bool AccessibleView::pressable() const {
    auto *view = qobject_cast<View *>(widget());
    return view && view->hasTapHandler();
}

void AccessibleView::press() {
    Accessibility::tap(widget());
}

QStringList AccessibleView::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    // The same condition guards doAction(), so a press is offered just when it would be carried
    // out.
    if (pressable() && widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void AccessibleView::doAction(const QString &action) {
    if (action == pressAction() && pressable() && widget()->isEnabled())
        press();
    else
        QAccessibleWidget::doAction(action);
}

} // namespace ui
