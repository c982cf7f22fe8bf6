/*
 * Describes the toolkit's composite widgets to assistive technology. accessibleContainerFor()
 * picks a subclass of AccessibleView by the widget's class name, and for a plain ui::View by where
 * it stands in the widget tree; null means that none here fits. Names and states that can change
 * are read from the widget at each question, not copied. Tabs, section letters and carousel pages
 * are offered as numbered items, and a press on a tab or on the shown carousel page goes through
 * Accessibility::tap().
 */
#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/accessibility/AccessibleFactory.h"
#include "platform/ui/accessibility/AccessibleView.h"
#include "platform/ui/lists/CellListView.h"
#include "platform/ui/lists/ReusableCell.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/map/MapAnnotation.h"
#include "platform/ui/map/MapAnnotationView.h"
#include "platform/ui/map/MapView.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/overlays/Hud.h"
#include "platform/ui/overlays/PopupView.h"
#include "platform/ui/paging/CarouselView.h"
#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/screens/NavigationBar.h"
#include "platform/ui/screens/TabBar.h"
#include "platform/ui/screens/TabBarItem.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/RadioButton.h"

#include <QGuiApplication>
#include <QLabel>
#include <algorithm>

namespace ui {

namespace {

// Looks at the parents only, not at w itself, and at no more than the given number of them: 2
// covers the parent and the grandparent. Null when none of these is a T.
template <typename T> T *ancestorOf(const QWidget *w, int levels) {
    for (QWidget *at = w->parentWidget(); at && levels > 0; at = at->parentWidget(), --levels) {
        if (auto *found = qobject_cast<T *>(at))
            return found;
    }
    return nullptr;
}

constexpr qreal kScrollPage = 0.8; // of the visible height, per scroll action

// Joins the children's names with commas. A named child stands for all that is inside it; an
// unnamed one is searched in turn, so an unnamed box holding A and B adds "A, B". The depth test
// ends the search after four levels, which bounds the work in deep trees.
QString childNames(const QAccessibleInterface *iface, int depth = 0) {
    QStringList names;
    for (int i = 0; i < iface->childCount() && depth < 4; ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child)
            continue;
        const QString name = child->text(QAccessible::Name).simplified();
        const QString inside = name.isEmpty() ? childNames(child, depth + 1) : name;
        if (!inside.isEmpty())
            names << inside;
    }
    return names.join(QStringLiteral(", "));
}

// A scroll view: a pane whose scroll actions move it by most of a page.
class AccessibleScroll : public AccessibleView {
public:
    explicit AccessibleScroll(ScrollView *view, QAccessible::Role role = QAccessible::Pane)
        : AccessibleView(view, role) {}

    // Offers just the directions with room left: at the top of content that scrolls from 0 to 300,
    // down is listed and up is not. With scrolling off only the base's actions remain.
    QStringList actionNames() const override {
        QStringList names = AccessibleView::actionNames();
        if (!scroll()->isScrollEnabled())
            return names;
        const QPointF at = scroll()->contentOffset();
        if (at.y() > scroll()->minimumContentOffset().y())
            names << scrollUpAction();
        if (at.y() < scroll()->maximumContentOffset().y())
            names << scrollDownAction();
        if (at.x() > scroll()->minimumContentOffset().x())
            names << scrollLeftAction();
        if (at.x() < scroll()->maximumContentOffset().x())
            names << scrollRightAction();
        return names;
    }
    // Moves by 0.8 of the view's height or width, and leaves an action that is not a scroll to the
    // base class.
    void doAction(const QString &action) override {
        QPointF step;
        if (action == scrollUpAction())
            step = QPointF(0, -scroll()->height() * kScrollPage);
        else if (action == scrollDownAction())
            step = QPointF(0, scroll()->height() * kScrollPage);
        else if (action == scrollLeftAction())
            step = QPointF(-scroll()->width() * kScrollPage, 0);
        else if (action == scrollRightAction())
            step = QPointF(scroll()->width() * kScrollPage, 0);
        else
            return AccessibleView::doAction(action);
        // The target is held to the scroll range: from 250 in a view 200 high, down asks for 410
        // and stops at a maximum of 300.
        const QPointF lo = scroll()->minimumContentOffset();
        const QPointF hi = scroll()->maximumContentOffset();
        const QPointF to = scroll()->contentOffset() + step;
        scroll()->setContentOffset(
            QPointF(qBound(lo.x(), to.x(), hi.x()), qBound(lo.y(), to.y(), hi.y())));
    }

protected:
    ScrollView *scroll() const { return static_cast<ScrollView *>(widget()); }
    // Reused cells come in any order: read them as they are placed.
    QList<QWidget *> shownChildren() const override {
        QList<QWidget *> shown = AccessibleView::shownChildren();
        // Top to bottom, then left to right; the stable sort leaves views at the same place in the
        // order the base gave.
        std::stable_sort(shown.begin(), shown.end(), [](const QWidget *a, const QWidget *b) {
            if (a->y() != b->y())
                return a->y() < b->y();
            return a->x() < b->x();
        });
        return shown;
    }
};

// A row or item of a list: named by the texts inside it; a press selects it as a tap does.
class AccessibleCell : public AccessibleView {
public:
    explicit AccessibleCell(ReusableCell *cell)
        : AccessibleView(cell, QAccessible::ListItem) {}

    QAccessible::State state() const override {
        QAccessible::State s = AccessibleView::state();
        s.selectable = true;
        s.selected = static_cast<ReusableCell *>(widget())->isSelected();
        return s;
    }

protected:
    // Its texts, else what the views inside it are called (a picture row's pages).
    QString name() const override {
        // childNames() asks the children's interfaces, so it also finds names that are not text in
        // a widget, such as that of a button showing a known picture.
        const QString texts = textsInside(widget());
        return !texts.isEmpty() ? texts : childNames(this);
    }
    bool pressable() const override { return true; }
};

// The letters at a table's right edge: each one scrolls to its section.
class AccessibleSectionIndex : public AccessibleView {
public:
    AccessibleSectionIndex(View *bar, TableView *table)
        : AccessibleView(bar, QAccessible::List)
        , m_table(table) {}

    // titles() asks the data source anew each time, so the count follows its current answer.
    int itemCount() const override { return int(titles().size()); }
    QString itemName(int index) const override { return titles().value(index); }
    QRect itemRect(int index) const override {
        const int count = itemCount();
        if (count == 0)
            return {};
        // The line height stays fractional until the end so that rounding does not add up: 27
        // letters in 260 give 9.63 each and the last starts at 250, where whole lines of 9 would
        // put it at 234.
        const qreal line = qreal(widget()->height()) / count;
        return QRect(0, int(index * line), widget()->width(), int(line));
    }
    // The data source maps a letter to its section, which need not have the letter's own index.
    // Without a data source the press does nothing.
    void pressItem(int index) override {
        TableViewDataSource *source = m_table->dataSource();
        if (!source)
            return;
        m_table->scrollToSection(
            source->sectionForSectionIndexTitle(m_table, titles().value(index), index), false);
    }

protected:
    // The letters are reported as items, so no child widgets are reported beside them.
    QList<QWidget *> shownChildren() const override { return {}; }

private:
    QStringList titles() const {
        TableViewDataSource *source = m_table->dataSource();
        return source ? source->sectionIndexTitles(m_table) : QStringList{};
    }

    // The bar's parent widget, which owns the bar.
    TableView *m_table;
};

class AccessibleTabBar : public AccessibleView {
public:
    explicit AccessibleTabBar(TabBar *bar)
        : AccessibleView(bar, QAccessible::PageTabList) {}

    int itemCount() const override { return bar()->itemCount(); }
    QString itemName(int index) const override {
        TabBarItem *item = bar()->item(index);
        if (!item)
            return {};
        // A tab without a title falls back on its accessible name.
        return !item->title().isEmpty() ? item->title() : item->accessibleName();
    }
    QAccessible::Role itemRole() const override { return QAccessible::PageTab; }
    QRect itemRect(int index) const override { return bar()->itemRect(index); }
    bool itemSelected(int index) const override { return bar()->selectedIndex() == index; }
    void pressItem(int index) override {
        // A tap in the middle of the tab takes the same way as a finger's, so the bar itself
        // handles the change.
        Accessibility::tap(bar(), bar()->itemRect(index).center());
    }

private:
    TabBar *bar() const { return static_cast<TabBar *>(widget()); }
};

class AccessibleNavigationBar : public AccessibleView {
public:
    explicit AccessibleNavigationBar(NavigationBar *bar)
        : AccessibleView(bar, QAccessible::ToolBar) {}

protected:
    QString name() const override { return static_cast<NavigationBar *>(widget())->shownTitle(); }
};

class AccessibleHeading : public AccessibleView {
public:
    explicit AccessibleHeading(QLabel *label)
        : AccessibleView(label, QAccessible::Heading) {}

protected:
    // simplified() turns line breaks and runs of blanks into single spaces.
    QString name() const override { return static_cast<QLabel *>(widget())->text().simplified(); }
};

// A button. What it is may change after its interface is made (Qt asks for one as a view
// shows, before a menu or a bar has adopted it), so each answer looks again: a title of a paged
// menu is a page tab, selected while its page shows; the bar's back arrow is named "back".
class AccessibleButton : public AccessibleView {
public:
    explicit AccessibleButton(Button *button, QAccessible::Role role = QAccessible::Button)
        : AccessibleView(button, role)
        , m_role(role) {}

    // A title in a paged menu is a page tab whatever role was given at construction.
    QAccessible::Role role() const override { return menu() ? QAccessible::PageTab : m_role; }
    QAccessible::State state() const override {
        QAccessible::State s = AccessibleView::state();
        // In a menu the shown page alone decides; the button's own selected flag counts only
        // outside one.
        if (PagedMenuBar *bar = menu()) {
            s.selectable = true;
            s.selected = bar->itemAt(bar->selectedIndex()) == widget();
        } else if (button()->isSelected()) {
            s.selected = true;
        }
        if (button()->isHighlighted())
            s.pressed = true;
        return s;
    }

protected:
    Button *button() const { return static_cast<Button *>(widget()); }
    // Its title, else what its picture stands for; a bare button laid over other views to take
    // their taps speaks for the texts it covers.
    QString name() const override {
        // Checked before the title, so the back button has this name whatever it shows. Without a
        // lookup the key itself is the name.
        if (button()->objectName() == u"navigationBack" && ancestorOf<NavigationBar>(widget(), 2))
            return Accessibility::text(QStringLiteral("返回"));
        const QString title = button()->currentTitle().simplified();
        if (!title.isEmpty())
            return title;
        const QImage image = button()->currentImage();
        // A picture ends the search even when it has no known name: the result is then empty, not
        // the texts underneath.
        if (!image.isNull())
            return Accessibility::imageName(image);
        return textsCoveredBy(widget());
    }
    bool pressable() const override { return true; }

private:
    // Being inside the bar is not enough: the button has to be one of the bar's items, so another
    // button placed there keeps its own role.
    PagedMenuBar *menu() const {
        PagedMenuBar *bar = ancestorOf<PagedMenuBar>(widget(), 3);
        if (!bar)
            return nullptr;
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->itemAt(i) == widget())
                return bar;
        }
        return nullptr;
    }

    QAccessible::Role m_role;
};

class AccessibleRadioButton : public AccessibleButton {
public:
    explicit AccessibleRadioButton(RadioButton *button)
        : AccessibleButton(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = AccessibleButton::state();
        // The base may have set selected; a radio button tells its choice through checked instead.
        s.selected = false;
        s.checkable = true;
        s.checked = static_cast<RadioButton *>(widget())->isChecked();
        return s;
    }
};

// A carousel: a page tab list of its pages; pressing the shown page is the tap on it.
class AccessibleCarousel : public AccessibleView {
public:
    explicit AccessibleCarousel(CarouselView *carousel)
        : AccessibleView(carousel, QAccessible::PageTabList) {}

    int itemCount() const override { return carousel()->itemCount(); }
    QString itemName(int index) const override {
        // name() passes the current index without a check of its own, so an empty carousel has an
        // empty name too.
        if (index < 0 || index >= itemCount())
            return {}; // no pictures yet: nothing to name
        const QString title = carousel()->titlesGroup().value(index).simplified();
        if (!title.isEmpty())
            return title;
        // Counted from 1 for the listener: the first of five untitled pages is "1/5".
        return QStringLiteral("%1/%2").arg(index + 1).arg(itemCount());
    }
    QAccessible::Role itemRole() const override { return QAccessible::PageTab; }
    QRect itemRect(int) const override { return widget()->rect(); }
    bool itemSelected(int index) const override { return carousel()->currentIndex() == index; }
    void pressItem(int index) override {
        // A page that is not shown cannot be tapped, so the press scrolls to it; a second press,
        // once it is current, is the tap.
        if (index == carousel()->currentIndex())
            Accessibility::tap(widget());
        else
            carousel()->scrollToIndex(index);
    }

protected:
    QString name() const override { return itemName(carousel()->currentIndex()); }
    QList<QWidget *> shownChildren() const override { return {}; }

private:
    CarouselView *carousel() const { return static_cast<CarouselView *>(widget()); }
};

// An alert or action sheet: named by its title, described by its message; its actions are
// the buttons inside.
class AccessibleAlert : public AccessibleView {
public:
    // The role is fixed here from the style; name and description ask the controller each time.
    AccessibleAlert(View *view, AlertController *alert)
        : AccessibleView(view, alert->style() == AlertController::Style::Alert
                                   ? QAccessible::AlertMessage
                                   : QAccessible::Dialog)
        , m_alert(alert) {}

    QAccessible::State state() const override {
        QAccessible::State s = AccessibleView::state();
        s.modal = true;
        return s;
    }

protected:
    // The first of these that is not empty: the title, the message, the action titles joined, as
    // in "Save, Cancel".
    QString name() const override {
        if (!m_alert)
            return {};
        if (!m_alert->title().isEmpty())
            return m_alert->title();
        if (!m_alert->message().isEmpty())
            return m_alert->message();
        QStringList titles;
        for (const AlertAction &action : m_alert->actions())
            titles << action.title;
        return titles.join(QStringLiteral(", "));
    }
    QString description() const override {
        // Without a title the message already serves as the name, so it is not given a second
        // time.
        return m_alert && !m_alert->title().isEmpty() ? m_alert->message() : QString();
    }
    bool pressable() const override { return false; }

private:
    // Turns null if the controller is deleted before this interface; name() and description() are
    // then empty.
    QPointer<AlertController> m_alert;
};

// A box that takes taps only so they do not fall through to the screen below it.
class AccessibleFrame : public AccessibleView {
public:
    explicit AccessibleFrame(QWidget *view)
        : AccessibleView(view, QAccessible::Client) {}

protected:
    bool pressable() const override { return false; }
};

class AccessiblePopup : public AccessibleView {
public:
    explicit AccessiblePopup(PopupView *popup)
        : AccessibleView(popup, QAccessible::Dialog) {}

protected:
    QString name() const override {
        // Only the part before the first comma and space names the popup: "Terms, Please read"
        // gives "Terms".
        return textsInside(static_cast<PopupView *>(widget())->contentView())
            .section(QStringLiteral(", "), 0, 0);
    }
    bool pressable() const override { return false; }
};

// The HUD and toasts: a notification, spoken as it shows, of its texts.
class AccessibleHud : public AccessibleView {
public:
    explicit AccessibleHud(Hud *hud)
        : AccessibleView(hud, QAccessible::Notification) {}

    QAccessible::State state() const override {
        QAccessible::State s = AccessibleView::state();
        s.busy = static_cast<Hud *>(widget())->mode() == Hud::Mode::Indeterminate;
        return s;
    }

protected:
    QString name() const override {
        auto *hud = static_cast<Hud *>(widget());
        QStringList texts;
        // Blank texts are left out, so the joined name has no stray comma.
        for (const QString &text : {hud->text(), hud->detailsText()}) {
            if (!text.simplified().isEmpty())
                texts << text.simplified();
        }
        return texts.join(QStringLiteral(", "));
    }
    bool pressable() const override { return false; }
    // The texts are already in the name; listing the children would repeat them.
    QList<QWidget *> shownChildren() const override { return {}; }
};

class AccessibleMap : public AccessibleView {
public:
    explicit AccessibleMap(MapView *map)
        : AccessibleView(map, QAccessible::Graphic) {}

protected:
    QString name() const override { return Accessibility::text(QStringLiteral("地图")); }
};

class AccessiblePin : public AccessibleView {
public:
    explicit AccessiblePin(MapAnnotationView *pin)
        : AccessibleView(pin, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = AccessibleView::state();
        s.selectable = true;
        return s;
    }

protected:
    QString name() const override {
        const MapAnnotation *annotation = static_cast<MapAnnotationView *>(widget())->annotation();
        // A pin without an annotation has an empty name.
        if (!annotation)
            return {};
        QStringList texts;
        for (const QString &text : {annotation->title(), annotation->subtitle()}) {
            if (!text.simplified().isEmpty())
                texts << text.simplified();
        }
        return texts.join(QStringLiteral(", "));
    }
    bool pressable() const override { return true; }
};

// The window's child that holds the top presentation level.
const QWidget *topLevel(const Window *window) {
    ViewController *top = window->topLevelViewController();
    // Null when nothing is presented over the root screen or the presented view is not loaded. The
    // climb below also ends in null when the view does not lie inside this window. The caller then
    // keeps all children.
    if (!top || top == window->rootViewController() || !top->isViewLoaded())
        return nullptr;
    const QWidget *w = top->view();
    // Climbs from the screen's view to the ancestor that is a direct child of the window, as the
    // caller looks it up in the list of the window's children.
    while (w && w->parentWidget() != window)
        w = w->parentWidget();
    return w;
}

// The window: a presented screen is modal, as on the phone, so the screens it covers are left
// out; what lies above it (toasts on the window) stays.
class AccessibleWindow : public AccessibleView {
public:
    explicit AccessibleWindow(Window *window)
        : AccessibleView(window, QAccessible::Window) {}

protected:
    QList<QWidget *> shownChildren() const override {
        QList<QWidget *> shown = AccessibleView::shownChildren();
        const QWidget *top = topLevel(static_cast<Window *>(widget()));
        // With the children root, sheet and toast and the sheet presented, index 1 keeps sheet and
        // toast. This relies on the list running from the lowest child to the topmost. At 0 or -1
        // nothing is cut.
        const qsizetype at = top ? shown.indexOf(top) : -1;
        return at > 0 ? shown.mid(at) : shown;
    }
    QString name() const override {
        return !widget()->windowTitle().isEmpty() ? widget()->windowTitle()
                                                  : QGuiApplication::applicationDisplayName();
    }
    bool pressable() const override { return false; }
};

AlertController *alertOf(const QWidget *view) {
    return qobject_cast<AlertController *>(ViewController::ofView(view));
}

// An alert's own view becomes the alert; a view directly inside it, or the content view of a
// popup, becomes a frame that offers no press. Null leaves an ordinary view to the caller.
QAccessibleInterface *viewFor(View *view) {
    if (AlertController *alert = alertOf(view))
        return new AccessibleAlert(view, alert);
    if (view->parentWidget() && alertOf(view->parentWidget()))
        return new AccessibleFrame(view);
    if (auto *popup = qobject_cast<PopupView *>(view->parentWidget());
        popup && popup->contentView() == view)
        return new AccessibleFrame(view);
    if (view->objectName() == u"sectionIndex") {
        if (auto *table = qobject_cast<TableView *>(view->parentWidget()))
            return new AccessibleSectionIndex(view, table);
    }
    return nullptr;
}

} // namespace

// className is compared exactly, so a subclass is matched only when it is asked for under its
// base's name. The static casts rely on the name being true of the object.
QAccessibleInterface *accessibleContainerFor(const QString &className, QObject *object) {
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (className == u"ui::RadioButton")
        return new AccessibleRadioButton(static_cast<RadioButton *>(w));
    if (className == u"ui::Button")
        return new AccessibleButton(static_cast<Button *>(w));
    if (className == u"ui::View")
        return viewFor(static_cast<View *>(w));
    if (className == u"QLabel") {
        // Just the navigation bar's title label is a heading; other labels get null here.
        if (w->objectName() == u"navigationTitle" && ancestorOf<NavigationBar>(w, 2))
            return new AccessibleHeading(static_cast<QLabel *>(w));
        return nullptr;
    }
    // A list scrolls like any scroll view and differs here only in its role.
    if (className == u"ui::CellListView")
        return new AccessibleScroll(static_cast<ScrollView *>(w), QAccessible::List);
    if (className == u"ui::ScrollView")
        return new AccessibleScroll(static_cast<ScrollView *>(w));
    if (className == u"ui::ReusableCell")
        return new AccessibleCell(static_cast<ReusableCell *>(w));
    if (className == u"ui::TabBar")
        return new AccessibleTabBar(static_cast<TabBar *>(w));
    if (className == u"ui::NavigationBar")
        return new AccessibleNavigationBar(static_cast<NavigationBar *>(w));
    if (className == u"ui::CarouselView")
        return new AccessibleCarousel(static_cast<CarouselView *>(w));
    if (className == u"ui::PopupView")
        return new AccessiblePopup(static_cast<PopupView *>(w));
    if (className == u"ui::Hud")
        return new AccessibleHud(static_cast<Hud *>(w));
    if (className == u"ui::MapView")
        return new AccessibleMap(static_cast<MapView *>(w));
    if (className == u"ui::MapAnnotationView")
        return new AccessiblePin(static_cast<MapAnnotationView *>(w));
    if (className == u"ui::Window")
        return new AccessibleWindow(static_cast<Window *>(w));
    return nullptr;
}

} // namespace ui
