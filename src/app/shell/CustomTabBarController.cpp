/*
 * Builds the tab bar when its view loads and decides what a tap on a tab does. viewDidLoad makes
 * the object its own delegate, then setupTabBarController takes the screens from AppRegistry and
 * passes them one by one to addChlildViewContoller, which dresses the tab item and wraps the
 * screen in a navigation controller. Later taps come back through shouldSelectViewController,
 * which turns the card tab into a push. Rotation questions are passed on to the selected tab.
 */
#include "app/shell/CustomTabBarController.h"

#include "app/shell/AppRegistry.h"
#include "app/shell/CustomNavigationController.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/Theme.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/screens/TabBar.h"
#include "platform/ui/screens/TabBarItem.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/View.h"

#include "app/shell/ShellLog.h"

namespace {
const QColor kBarTint(249, 249, 249);
const QColor kBarShadow(234, 234, 234);
const QColor kTitleNormal(170, 170, 170);
constexpr qreal kTitleFontSize = 8;
// Equal and opposite top and bottom values move the picture without scaling it: a height h becomes
// h + 5 - 5 = h.
const QMarginsF kCardImageInsets(0, -5, 0, 5); // left, top, right, bottom: raised 5 points
} // namespace

CustomTabBarController::CustomTabBarController(QObject *parent)
    : ui::TabBarController(parent) {}

CustomTabBarController::~CustomTabBarController() {
    qCDebug(lcShell) << "~CustomTabBarController";
}

// These names must match the ones setupTabBarController passes for its tabs. A picture renamed in
// one place only would be loaded ahead under a name that no tab shows.
QStringList CustomTabBarController::tabBarImages() {
    return {QStringLiteral("tabbar_user_sel"),       QStringLiteral("tabbar_user_nor"),
            QStringLiteral("tabbar_service_sel"),    QStringLiteral("tabbar_service_nor"),
            QStringLiteral("tabbar_card_sel"),       QStringLiteral("tabbar_card_nor"),
            QStringLiteral("tabbar_exhibition_sel"), QStringLiteral("tabbar_exhibition_nor"),
            QStringLiteral("tabbar_home_sel"),       QStringLiteral("tabbar_home_nor")};
}

void CustomTabBarController::viewDidLoad() {
    ui::TabBarController::viewDidLoad();
    // Set before the tabs are added, so that selection is already filtered by
    // shouldSelectViewController once there is something to select.
    setDelegate(this);
    setupTabBarController();
}

// The order of the addChlildViewContoller calls is the order of the tabs. The registry must be
// filled before the view loads, because the screens are requested here without a check.
void CustomTabBarController::setupTabBarController() {
    view()->setBackgroundColor(Qt::white);
    tabBar()->setBackgroundColor(kBarTint);
    tabBar()->setShadowImage(ui::Image::withColor(kBarShadow));
    tabBar()->setBackgroundImage(QImage());

    const AppRegistry &screens = AppRegistry::shared();
    addChlildViewContoller(screens.home(), LocalizedText("Brevan"), "tabbar_home_nor",
                           "tabbar_home_sel");
    addChlildViewContoller(screens.exhibition(), LocalizedText("会展服务"), "tabbar_exhibition_nor",
                           "tabbar_exhibition_sel");
    // The empty title is what marks this tab as picture-only: it selects the raised insets and the
    // separate accessible name in addChlildViewContoller.
    addChlildViewContoller(screens.cardMain(), QString(), "tabbar_card_nor", "tabbar_card_sel");
    addChlildViewContoller(screens.service(), LocalizedText("客服中心"), "tabbar_service_nor",
                           "tabbar_service_sel");
    addChlildViewContoller(screens.more(), LocalizedText("个人中心"), "tabbar_user_nor",
                           "tabbar_user_sel");
}

// Fills the screen's own tab item first and then copies it to the navigation controller that goes
// into the tab bar. The screen must not be null, as its item is used at once. For the card tab the
// title stays empty, the insets become (0, -5, 0, 5) and the accessible name is set; a titled tab
// keeps its default insets.
void CustomTabBarController::addChlildViewContoller(ui::ViewController *vc,
                                                    const QString &controllerTitle,
                                                    const QString &tarBarImage,
                                                    const QString &selectImage) {
    ui::TabBarItem *item = vc->tabBarItem();
    const QFont font = Theme::medium(kTitleFontSize);
    item->setTitleTextAttributes(font, kTitleNormal, ui::TabBarItem::Normal);
    item->setTitleTextAttributes(font, Theme::accent(), ui::TabBarItem::Selected);
    if (controllerTitle.isEmpty()) {
        item->setImageInsets(kCardImageInsets);
        // The picture-only tab is named by the screen it opens.
        item->setAccessibleName(LocalizedText(QStringLiteral("zu消费卡福利专区")));
    } else {
        item->setTitle(controllerTitle);
    }
    item->setImage(ui::Image::named(tarBarImage));
    item->setSelectedImage(ui::Image::named(selectImage));

    // A screen that already is a navigation controller is added as it stands, so stacks are not
    // nested. In that case the copies below write its own item back to itself.
    auto *navigation = qobject_cast<ui::NavigationController *>(vc);
    if (!navigation)
        navigation = new CustomNavigationController(vc);
    // The tab shows the item of the screen it holds.
    navigation->tabBarItem()->setTitle(item->title());
    // The copies are taken once, so whatever the tab should show has to be set on the item above
    // this block.
    navigation->tabBarItem()->setAccessibleName(item->accessibleName());
    navigation->tabBarItem()->setImage(item->image());
    navigation->tabBarItem()->setSelectedImage(item->selectedImage());
    navigation->tabBarItem()->setImageInsets(item->imageInsets());
    // The text attributes are set again from the same font and colours instead of being read back
    // from the item. A change to either pair must be made in both places.
    navigation->tabBarItem()->setTitleTextAttributes(font, kTitleNormal, ui::TabBarItem::Normal);
    navigation->tabBarItem()->setTitleTextAttributes(font, Theme::accent(),
                                                     ui::TabBarItem::Selected);
    addViewController(navigation);
}

// Answers whether the tapped tab may become the selected one. The card tab is recognised by the
// screen on top of its stack, not by its index, so reordering the tabs does not break the check.
// If the registry has no isCardMain test, or the tab holds no navigation controller, the tap
// selects normally.
bool CustomTabBarController::shouldSelectViewController(ui::TabBarController *,
                                                        ui::ViewController *vc) {
    auto *navigation = qobject_cast<ui::NavigationController *>(vc);
    const AppRegistry &screens = AppRegistry::shared();
    if (!navigation || !screens.isCardMain || !screens.isCardMain(navigation->topViewController()))
        return true;
    // The push goes to the stack of the screen in front, and the screen pushed is a fresh one from
    // the registry, not the one held by the card tab. With no top screen, or one outside a stack,
    // nothing is pushed.
    ui::ViewController *top = ApplicationExtension::topViewController();
    if (ui::NavigationController *front = top ? top->navigationController() : nullptr)
        front->pushViewController(screens.cardMain(), true);
    // False in both cases, so the current tab stays selected and going back from the card screen
    // returns to where the user was.
    return false;
}

// This and the two methods below ask the selected tab, so a single screen can set its own rotation
// rules. The fallbacks, rotation allowed and portrait, apply while no tab is selected, for
// instance before any has been added.
bool CustomTabBarController::shouldAutorotate() const {
    const ui::ViewController *selected = selectedViewController();
    return selected ? selected->shouldAutorotate() : true;
}

int CustomTabBarController::supportedInterfaceOrientations() const {
    const ui::ViewController *selected = selectedViewController();
    return selected ? selected->supportedInterfaceOrientations() : ui::OrientationPortrait;
}

ui::InterfaceOrientation
CustomTabBarController::preferredInterfaceOrientationForPresentation() const {
    const ui::ViewController *selected = selectedViewController();
    return selected ? selected->preferredInterfaceOrientationForPresentation()
                    : ui::OrientationPortrait;
}
