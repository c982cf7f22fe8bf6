#pragma once

#include "platform/ui/screens/ViewController.h"

#include <QList>
#include <QPointer>

namespace ui {

class NavigationBar;
class NavigationControllerDelegate;
class ContainerView;

// A stack of screens under a navigation bar. An animated push or pop takes real time
// (isTransitioning); a further push or pop meanwhile first completes the running one.
// Popped screens are released.
class NavigationController : public ViewController {
    Q_OBJECT
public:
    explicit NavigationController(ViewController *root = nullptr, QObject *parent = nullptr);
    ~NavigationController() override;

    QList<ViewController *> viewControllers() const;
    ViewController *topViewController() const;
    // The top screen, or the screen presented over it.
    ViewController *visibleViewController() const;

    virtual void pushViewController(ViewController *vc, bool animated);
    ViewController *popViewController(bool animated);
    QList<ViewController *> popToRootViewController(bool animated);
    bool isTransitioning() const { return bool(m_finish); }

    NavigationBar *navigationBar();
    // Installs another bar (the controller takes it); the top screen's item moves to it.
    void setNavigationBar(NavigationBar *bar);
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated);

    NavigationControllerDelegate *delegate() const { return m_delegate; }
    void setDelegate(NavigationControllerDelegate *delegate) { m_delegate = delegate; }

    // The swipe from the left edge that pops the top screen.
    bool isInteractivePopEnabled() const { return m_swipeEnabled; }
    void setInteractivePopEnabled(bool enabled) { m_swipeEnabled = enabled; }

    static constexpr int kSwipeEdgeWidth = 20;
    static constexpr int kSwipeMinDistance = 60;
    // Pops for an edge swipe (or a back key) where one may; answers whether it did.
    bool handleSwipe();

protected:
    void loadView() override;
    QList<ViewController *> appearanceChildren() const override;
    // The default back item's action: pops the top screen, animated.
    virtual void backItemTapped();
    // The push without any rule of a subclass.
    void performPush(ViewController *vc, bool animated);

private:
    void layoutContent();
    void updateBar();
    void runTransition(ViewController *from, ViewController *to, bool animated, bool push,
                       std::function<void()> after);
    void finishTransitionNow();

    QList<ViewController *> m_stack;
    QPointer<NavigationBar> m_bar;
    ContainerView *m_container = nullptr;
    NavigationControllerDelegate *m_delegate = nullptr;
    bool m_barHidden = false;
    qreal m_barOffset = 0; // 0 shown, 1 hidden; animated between
    bool m_swipeEnabled = true;
    std::function<void()> m_finish;
    std::shared_ptr<void> m_touchHold; // the interaction gate, while an animated transition runs
    int m_generation = 0;
    friend class SwipeBackTracker;
};

} // namespace ui
