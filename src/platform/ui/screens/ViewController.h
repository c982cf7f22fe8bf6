#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

namespace ui {

class View;
class NavigationItem;
class TabBarItem;
class NavigationController;
class TabBarController;
class Window;

enum class StatusBarStyle { Default, LightContent };
enum InterfaceOrientation {
    OrientationPortrait = 1,
    OrientationLandscapeLeft = 2,
    OrientationLandscapeRight = 4,
    OrientationPortraitUpsideDown = 8,
};
// FullScreen covers the presenter (it disappears); OverFullScreen keeps it on screen.
enum class ModalPresentationStyle { FullScreen, OverFullScreen };
enum class ModalTransitionStyle { CoverVertical, CrossDissolve };

// A screen: owns its view, made on first use. The containers call the life cycle in this order:
// the leaving screen's viewWillDisappear, the arriving one's viewWillAppear, then
// viewDidDisappear and viewDidAppear, each container forwarding to the children it shows.
class ViewController : public QObject {
    Q_OBJECT
public:
    explicit ViewController(QObject *parent = nullptr);
    ~ViewController() override;

    View *view();
    bool isViewLoaded() const { return !m_view.isNull(); }
    // Between viewWillAppear and viewDidDisappear.
    bool isOnScreen() const { return m_appearance != Disappeared; }

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    NavigationItem *navigationItem();
    TabBarItem *tabBarItem();
    bool hidesBottomBarWhenPushed() const { return m_hidesBottomBar; }
    void setHidesBottomBarWhenPushed(bool hides) { m_hidesBottomBar = hides; }

    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::Default; }
    virtual bool shouldAutorotate() const { return true; }
    virtual int supportedInterfaceOrientations() const { return OrientationPortrait; }
    virtual InterfaceOrientation preferredInterfaceOrientationForPresentation() const {
        return OrientationPortrait;
    }

    ModalPresentationStyle modalPresentationStyle() const { return m_presentationStyle; }
    void setModalPresentationStyle(ModalPresentationStyle s) { m_presentationStyle = s; }
    ModalTransitionStyle modalTransitionStyle() const { return m_transitionStyle; }
    void setModalTransitionStyle(ModalTransitionStyle s) { m_transitionStyle = s; }

    ViewController *parentViewController() const;
    QList<ViewController *> childViewControllers() const;
    NavigationController *navigationController() const;
    TabBarController *tabBarController() const;
    // The screen presented over this one's presentation level, and the one it was presented
    // from (the root-most screen of the level below).
    ViewController *presentedViewController() const;
    ViewController *presentingViewController() const;
    Window *window() const;

    // Presents over everything this screen shows; the window takes the screen. Refused (logged)
    // when this screen's level already presents one or the screen is in no window.
    bool presentViewController(ViewController *vc, bool animated,
                               std::function<void()> completion = {});
    // Dismisses what this screen's level presents with everything above it; on the top level,
    // dismisses the level itself. Dismissed screens are released.
    void dismissViewController(bool animated, std::function<void()> completion = {});

    // The screen whose root view is view.
    static ViewController *ofView(const QWidget *view);

    // Used by containers: appearance transitions of this screen and the children it shows.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

protected:
    // Makes the root view; the default is a plain view. Call setView from an override.
    virtual void loadView();
    void setView(View *view);
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool) {}
    virtual void viewDidAppear(bool) {}
    virtual void viewWillDisappear(bool) {}
    virtual void viewDidDisappear(bool) {}
    // The children that appear and disappear with this screen.
    virtual QList<ViewController *> appearanceChildren() const { return {}; }

    void addChildViewController(ViewController *child);

private:
    enum Appearance { Disappeared, Appearing, Appeared, Disappearing };

    QPointer<View> m_view;
    bool m_loading = false;
    QString m_title;
    NavigationItem *m_navigationItem = nullptr;
    TabBarItem *m_tabBarItem = nullptr;
    bool m_hidesBottomBar = false;
    ModalPresentationStyle m_presentationStyle = ModalPresentationStyle::FullScreen;
    ModalTransitionStyle m_transitionStyle = ModalTransitionStyle::CoverVertical;
    Appearance m_appearance = Disappeared;
    bool m_transitionAnimated = false;
};

} // namespace ui
