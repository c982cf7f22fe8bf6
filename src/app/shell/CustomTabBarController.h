#pragma once

#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/screens/TabBarControllerDelegate.h"

#include <QStringList>

// The five-tab root: home, exhibitions, cards, service, profile, each in its own navigation
// controller. Selecting the cards tab pushes a new card screen onto the stack in front instead.
class CustomTabBarController : public ui::TabBarController, public ui::TabBarControllerDelegate {
    Q_OBJECT
public:
    explicit CustomTabBarController(QObject *parent = nullptr);
    ~CustomTabBarController() override;

    // The tabs' icons, the last tab's first: loaded ahead while the first tabs are set up.
    static QStringList tabBarImages();

    bool shouldSelectViewController(ui::TabBarController *, ui::ViewController *vc) override;
    void didSelectViewController(ui::TabBarController *, ui::ViewController *) override {}

    bool shouldAutorotate() const override;
    int supportedInterfaceOrientations() const override;
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override;

protected:
    void viewDidLoad() override;

private:
    void setupTabBarController();
    void addChlildViewContoller(ui::ViewController *vc, const QString &controllerTitle,
                                const QString &tarBarImage, const QString &selectImage);
};
