#pragma once

#include "kit/ui/QZTableView.h"
#include "kit/ui/QZTableViewCell.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/overlays/Hud.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/TextField.h"
#include "profile/MoreViewController.h"
#include "support/AccountServiceTest.h"
#include "support/TableRowInput.h"
#include "support/UiAppScreenTest.h"

#include <QLineEdit>

namespace testsupport {

// The whole app against the sample service in the test's own data folder, with the login
// screen replaced by a record of its hints. Chinese unless `language` is set before SetUp.
class ProfileScreenTest : public AppScreenTest {
protected:
    static constexpr int kProfileTab = 4;

    void beforeLaunch() override {
        AccountManager::setLoginPresenter(
            [this](std::function<void()>, const QString &hint) { presented << hint; });
    }
    void afterQuit() override { AccountManager::setLoginPresenter({}); }

    ui::TabBarController *tabs() const {
        return qobject_cast<ui::TabBarController *>(window()->rootViewController());
    }

    // Shows the profile tab; its navigation stack.
    ui::NavigationController *openProfileTab() {
        tabs()->setSelectedIndex(kProfileTab);
        waitForAnimations();
        return qobject_cast<ui::NavigationController *>(tabs()->selectedViewController());
    }
    MoreViewController *profileHome() {
        ui::NavigationController *nav = openProfileTab();
        return nav ? qobject_cast<MoreViewController *>(nav->viewControllers().value(0)) : nullptr;
    }

    // Pushes a screen onto the profile tab's stack and waits for it.
    template <class Screen> Screen *pushOnProfileTab(Screen *screen) {
        openProfileTab()->pushViewController(screen, false);
        waitForAnimations();
        return screen;
    }

    // The row `row` of the first section, tapped as a user would.
    static void tapRow(QZTableView *table, int row) {
        table->layoutIfNeeded();
        ui::TableViewCell *cell = table->cellForRow(ui::IndexPath{0, row});
        ASSERT_NE(cell, nullptr) << "row " << row;
        tap(cell);
        waitForAnimations();
    }
    static void typeIntoRow(QZTableView *table, int row, const QString &text) {
        testsupport::typeIntoTableRow(table, row, text);
    }
    static QString rowTitle(QZTableView *table, int row) {
        const auto section = table->data().value(0);
        return section ? section->cellItems.value(row)->cfgTitle.text : QString();
    }

    // The alert or action sheet shown on top, if any.
    ui::AlertController *topAlert() const {
        return qobject_cast<ui::AlertController *>(window()->topLevelViewController());
    }
    void tapAlertButton(int index) {
        ui::AlertController *alert = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (alert = topAlert()) != nullptr; }));
        waitForAnimations();
        tap(alert->buttonForAction(index));
        waitForAnimations();
        releasePending();
    }

    QStringList presented;
};

} // namespace testsupport
