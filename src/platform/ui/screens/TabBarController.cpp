/*
 * Shows one of several child screens above a shared tab bar. Taps pass through the delegate to
 * setSelectedIndex, which swaps the views and sends the appearance calls. The bar's visibility is
 * derived from the selected navigation controller's stack, so that controller calls
 * updateTabBarVisibility after each change to it. Before the view is loaded, only the tabs and the
 * selection are recorded, and loadView builds the rest from them.
 */
#include "platform/ui/screens/TabBarController.h"

#include "platform/ui/core/Screen.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/TabBar.h"
#include "platform/ui/screens/TabBarControllerDelegate.h"
#include "platform/ui/views/ContainerView.h"

namespace ui {

TabBarController::TabBarController(QObject *parent)
    : ViewController(parent) {}

void TabBarController::loadView() {
    m_container = new ContainerView([this] { layoutContent(); });
    setView(m_container);
    m_bar = new TabBar(m_container);
    connect(m_bar, &TabBar::itemTapped, this, &TabBarController::tabTapped);
    refreshItems();
    if (ViewController *vc = selectedViewController()) {
        vc->view()->setParent(m_container);
        vc->view()->show();
    }
    m_bar->raise();
    updateTabBarVisibility();
}

TabBar *TabBarController::tabBar() {
    view();
    return m_bar;
}

void TabBarController::refreshItems() {
    if (!m_bar)
        return;
    QList<TabBarItem *> items;
    for (ViewController *vc : std::as_const(m_tabs))
        items.append(vc->tabBarItem());
    m_bar->setItems(items);
    // The selection is passed again because it may have been set before the bar existed.
    m_bar->setSelectedIndex(m_selected);
}

void TabBarController::setViewControllers(const QList<ViewController *> &controllers) {
    for (ViewController *vc : controllers)
        addViewController(vc);
}

void TabBarController::addViewController(ViewController *vc) {
    addChildViewController(vc);
    m_tabs.append(vc);
    refreshItems();
    // The first screen added becomes the selected one; later additions leave the selection alone.
    if (m_selected < 0)
        setSelectedIndex(0);
}

QList<ViewController *> TabBarController::appearanceChildren() const {
    if (ViewController *vc = selectedViewController())
        return {vc};
    return {};
}

void TabBarController::setSelectedIndex(int index) {
    if (index < 0 || index >= m_tabs.size() || index == m_selected)
        return;
    ViewController *from = selectedViewController();
    ViewController *to = m_tabs.at(index);
    const bool onScreen = isOnScreen() && isViewLoaded();
    // Once the container exists, the new screen's view is created before its appearance begins.
    if (m_container)
        to->view();
    if (onScreen) {
        if (from)
            from->beginAppearanceTransition(false, false);
        to->beginAppearanceTransition(true, false);
    }
    // The index changes before updateTabBarVisibility, which judges and lays out the selected
    // screen.
    m_selected = index;
    if (m_container) {
        to->view()->setParent(m_container);
        to->view()->show();
        if (from && from->isViewLoaded())
            from->view()->hide();
        m_bar->setSelectedIndex(index);
        m_bar->raise();
        updateTabBarVisibility();
    }
    if (onScreen) {
        if (from)
            from->endAppearanceTransition();
        to->endAppearanceTransition();
    }
}

// The delegate can refuse a tap. A tap on the current tab changes nothing in setSelectedIndex but
// is still reported, while a selection made in code doesn't reach the delegate.
void TabBarController::tabTapped(int index) {
    ViewController *vc = m_tabs.value(index);
    if (!vc)
        return;
    if (m_delegate && !m_delegate->shouldSelectViewController(this, vc))
        return;
    setSelectedIndex(index);
    if (m_delegate)
        m_delegate->didSelectViewController(this, vc);
}

bool TabBarController::isTabBarHidden() const {
    auto *nav = qobject_cast<NavigationController *>(selectedViewController());
    if (!nav)
        return false;
    const auto stack = nav->viewControllers();
    // Starts at 1 because the root was not pushed. One flagged screen hides the bar for those
    // above it too: with A, B, C and B flagged, it stays hidden while C is on top.
    for (int i = 1; i < stack.size(); ++i) {
        if (stack.at(i)->hidesBottomBarWhenPushed())
            return true;
    }
    return false;
}

void TabBarController::updateTabBarVisibility() {
    m_barHidden = isTabBarHidden();
    layoutContent();
}

void TabBarController::layoutContent() {
    if (!m_container || !m_bar)
        return;
    const int w = m_container->width();
    const int h = m_container->height();
    const int barH = Screen::kTabBarHeight + Screen::kHomeIndicatorHeight;
    m_bar->setGeometry(0, h - barH, w, barH);
    m_bar->setVisible(!m_barHidden);
    // In a view 800 high with a bar of 80, the screen gets 720, or all 800 when the bar is hidden.
    if (ViewController *vc = selectedViewController())
        vc->view()->setGeometry(0, 0, w, m_barHidden ? h : h - barH);
}

} // namespace ui
