#pragma once

#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/NavigationControllerDelegate.h"

// The navigation controller of every stack: one bar theme, an "all_return" back item and a
// hidden tab bar on every pushed screen, a guard that drops a push while another is running,
// swipe back above the root only, and status bar and orientation from the top screen.
class QZNavigationController : public ui::NavigationController,
                               public ui::NavigationControllerDelegate {
    Q_OBJECT
public:
    explicit QZNavigationController(ui::ViewController *root = nullptr, QObject *parent = nullptr);

    bool isPushing() const { return m_pushing; }
    void setPushing(bool pushing) { m_pushing = pushing; }

    void pushViewController(ui::ViewController *vc, bool animated) override;
    using ui::NavigationController::popViewController;
    // The back item's action.
    void popViewController();

    ui::StatusBarStyle preferredStatusBarStyle() const override;
    bool shouldAutorotate() const override;
    int supportedInterfaceOrientations() const override;
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override;

    void didShowViewController(ui::NavigationController *nav, ui::ViewController *vc,
                               bool animated) override;

protected:
    void viewDidLoad() override;
    void backItemTapped() override { popViewController(); }

private:
    void setupNaviBar();
    void setupNaviTheme();
    void applySwipeRule();

    bool m_pushing = false;
};
