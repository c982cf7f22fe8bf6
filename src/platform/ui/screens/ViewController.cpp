/*
 * Builds a screen's root view on first use, finds its containers by walking up the QObject
 * parents, and passes appearance changes down to the children it shows. The root view carries a
 * property that points back to its screen, so each can be found from the other. Presenting and
 * dismissing are handed to the window that holds the screen. beginAppearanceTransition and
 * endAppearanceTransition share m_appearance and work as a pair, begin first.
 */
#include "platform/ui/screens/ViewController.h"

#include "platform/foundation/Allocator.h"
#include "platform/ui/core/UiLog.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/screens/TabBarItem.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/View.h"

#include <QApplication>
#include <QVariant>

namespace ui {
namespace {
constexpr auto kOwnerProperty = "ui.viewController";
}

ViewController::ViewController(QObject *parent)
    : QObject(parent) {}

ViewController::~ViewController() {
    // m_view is a QPointer: a view already destroyed along with its parent widget reads as null
    // here, and deleting null does nothing.
    delete m_view.data();
    platform::Allocator::releaseFreeSoon();
}

View *ViewController::view() {
    // m_loading keeps a view() call made inside loadView from starting a second load; before
    // setView has run, such a call returns null. viewDidLoad runs with the view in place, so it
    // may call view() itself. If the view is destroyed from outside, the next call loads a new
    // one.
    if (!m_view && !m_loading) {
        m_loading = true;
        loadView();
        if (!m_view)
            setView(new View);
        m_loading = false;
        viewDidLoad();
    }
    return m_view;
}

void ViewController::loadView() {
    setView(new View);
}

void ViewController::setView(View *view) {
    Q_ASSERT(view);
    if (m_view && m_view != view)
        delete m_view.data();
    m_view = view;
    view->setProperty(kOwnerProperty, QVariant::fromValue<QObject *>(this));
    view->resize(Window::kSize);
}

ViewController *ViewController::ofView(const QWidget *view) {
    if (!view)
        return nullptr;
    auto *vc = qobject_cast<ViewController *>(view->property(kOwnerProperty).value<QObject *>());
    // Finding the property is not enough: the view must also still be that screen's root view.
    return vc && vc->m_view == view ? vc : nullptr;
}

void ViewController::setTitle(const QString &title) {
    m_title = title;
    // This creates the navigation item if there is none yet. The tab bar item is updated just when
    // it exists, because tabBarItem() copies m_title when it makes one.
    navigationItem()->setTitle(title);
    if (m_tabBarItem)
        m_tabBarItem->setTitle(title);
}

NavigationItem *ViewController::navigationItem() {
    if (!m_navigationItem) {
        m_navigationItem = new NavigationItem(this);
        m_navigationItem->setTitle(m_title);
    }
    return m_navigationItem;
}

TabBarItem *ViewController::tabBarItem() {
    if (!m_tabBarItem) {
        m_tabBarItem = new TabBarItem(this);
        m_tabBarItem->setTitle(m_title);
    }
    return m_tabBarItem;
}

ViewController *ViewController::parentViewController() const {
    return qobject_cast<ViewController *>(parent());
}

QList<ViewController *> ViewController::childViewControllers() const {
    return findChildren<ViewController *>(Qt::FindDirectChildrenOnly);
}

void ViewController::addChildViewController(ViewController *child) {
    child->setParent(this);
}

NavigationController *ViewController::navigationController() const {
    for (ViewController *p = parentViewController(); p; p = p->parentViewController()) {
        if (auto *nav = qobject_cast<NavigationController *>(p))
            return nav;
    }
    return nullptr;
}

TabBarController *ViewController::tabBarController() const {
    for (ViewController *p = parentViewController(); p; p = p->parentViewController()) {
        if (auto *tab = qobject_cast<TabBarController *>(p))
            return tab;
    }
    return nullptr;
}

Window *ViewController::window() const {
    return Window::windowOf(this);
}

ViewController *ViewController::presentedViewController() const {
    Window *w = window();
    return w ? w->presentedAbove(this) : nullptr;
}

ViewController *ViewController::presentingViewController() const {
    Window *w = window();
    return w ? w->presentingBelow(this) : nullptr;
}

bool ViewController::presentViewController(ViewController *vc, bool animated,
                                           std::function<void()> completion) {
    Window *w = window();
    if (!w) {
        qCWarning(lcUi) << "present refused: the presenter is in no window" << this;
        return false;
    }
    return w->present(this, vc, animated, std::move(completion));
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion) {
    if (Window *w = window())
        w->dismissFrom(this, animated, std::move(completion));
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    if (appearing) {
        // A repeated call in the same direction stops here and does not reach the children. The
        // opposite direction may cut in: Appearing then turns into Disappearing, and viewDidAppear
        // is not called for that appearance.
        if (m_appearance == Appearing || m_appearance == Appeared)
            return;
        m_appearance = Appearing;
        m_transitionAnimated = animated;
        // Loads the view first, so that viewDidLoad comes before the first viewWillAppear.
        view();
        viewWillAppear(animated);
    } else {
        if (m_appearance == Disappearing || m_appearance == Disappeared)
            return;
        m_appearance = Disappearing;
        m_transitionAnimated = animated;
        // A leaving screen takes the focus with it: Qt would hand it on to the next field of
        // the screen shown instead, which then starts editing (and a search field opens search).
        if (isViewLoaded()) {
            QWidget *focused = QApplication::focusWidget();
            if (focused && view()->isAncestorOf(focused))
                focused->clearFocus();
        }
        viewWillDisappear(animated);
    }
    // The list is read after the screen's own callback, so children changed in that callback are
    // taken into account.
    const auto children = appearanceChildren();
    for (ViewController *child : children)
        child->beginAppearanceTransition(appearing, animated);
}

// Takes the direction from m_appearance, so it needs no arguments. Outside a transition it returns
// without a callback and without reaching the children.
void ViewController::endAppearanceTransition() {
    if (m_appearance == Appearing) {
        m_appearance = Appeared;
        viewDidAppear(m_transitionAnimated);
    } else if (m_appearance == Disappearing) {
        m_appearance = Disappeared;
        viewDidDisappear(m_transitionAnimated);
    } else {
        return;
    }
    const auto children = appearanceChildren();
    for (ViewController *child : children)
        child->endAppearanceTransition();
}

} // namespace ui
