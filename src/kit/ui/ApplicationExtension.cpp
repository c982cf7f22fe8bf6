/*
 * Finds the screen the user is looking at by starting from the key window's root and stepping into
 * containers and presented screens until there is nothing further to enter. With no window, no
 * root or an empty container the answer is null, so callers have to check it.
 */
#include "kit/ui/ApplicationExtension.h"

#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/screens/Window.h"

ui::Window *ApplicationExtension::keyWindow() {
    for (ui::Window *w : ui::Window::windows()) {
        if (w->isKeyWindow())
            return w;
    }
    return firstWindow();
}

ui::Window *ApplicationExtension::firstWindow() {
    const auto windows = ui::Window::windows();
    return windows.isEmpty() ? nullptr : windows.first();
}

ui::ViewController *ApplicationExtension::topViewController() {
    ui::Window *w = keyWindow();
    return w ? topVCWithRootVC(w->rootViewController()) : nullptr;
}

ui::ViewController *ApplicationExtension::topVCWithRootVC(ui::ViewController *root) {
    ui::ViewController *vc = root;
    while (vc) {
        // The container tests come before the presentation test, so a tab bar leads to its
        // selected screen even while it presents something itself.
        if (auto *tab = qobject_cast<ui::TabBarController *>(vc)) {
            vc = tab->selectedViewController();
        } else if (auto *nav = qobject_cast<ui::NavigationController *>(vc)) {
            vc = nav->visibleViewController();
        } else if (ui::ViewController *presented = vc->presentedViewController()) {
            vc = presented;
        } else {
            return vc;
        }
    }
    return nullptr;
}
