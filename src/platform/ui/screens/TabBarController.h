#pragma once

#include "platform/ui/screens/ViewController.h"

namespace ui {

class TabBar;
class TabBarControllerDelegate;
class ContainerView;

// Tabs of screens over a tab bar. A tap on the bar asks the delegate first; setSelectedIndex
// does not. The bar hides while the selected stack's top screen hides the bottom bar.
class TabBarController : public ViewController {
    Q_OBJECT
public:
    explicit TabBarController(QObject *parent = nullptr);

    void setViewControllers(const QList<ViewController *> &controllers);
    void addViewController(ViewController *vc);
    QList<ViewController *> viewControllers() const { return m_tabs; }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    ViewController *selectedViewController() const { return m_tabs.value(m_selected); }

    TabBar *tabBar();
    bool isTabBarHidden() const;
    TabBarControllerDelegate *delegate() const { return m_delegate; }
    void setDelegate(TabBarControllerDelegate *delegate) { m_delegate = delegate; }

    // Called by a navigation controller of a tab when its stack changes.
    void updateTabBarVisibility();

protected:
    void loadView() override;
    QList<ViewController *> appearanceChildren() const override;

private:
    void layoutContent();
    void tabTapped(int index);
    void refreshItems();

    QList<ViewController *> m_tabs;
    int m_selected = -1;
    ContainerView *m_container = nullptr;
    TabBar *m_bar = nullptr;
    bool m_barHidden = false;
    TabBarControllerDelegate *m_delegate = nullptr;
};

} // namespace ui
