#pragma once

#include "app/session/AccountManager.h"
#include "kit/ui/QZTableView.h"
#include "kit/ui/QZTableViewCell.h"
#include "platform/ui/overlays/Hud.h"
#include "platform/ui/screens/BarButtonItem.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/views/TextField.h"
#include "support/AccountServiceTest.h"
#include "support/TableRowInput.h"
#include "support/UiAppScreenTest.h"

#include <QLineEdit>

namespace testsupport {

// The whole app against the sample service, with screens pushed onto the profile tab's stack
// and the login screen replaced by a record of its hints.
class ServiceOutcomeTest : public AppScreenTest {
public:
    // The table rows drive the fixture from outside it.
    using AppScreenTest::service;
    using AppScreenTest::window;

protected:
    void beforeLaunch() override {
        AccountManager::setLoginPresenter(
            [this](std::function<void()>, const QString &hint) { presented << hint; });
    }
    void afterQuit() override { AccountManager::setLoginPresenter({}); }

public:
    ui::NavigationController *stack() {
        auto *tabs = qobject_cast<ui::TabBarController *>(window()->rootViewController());
        tabs->setSelectedIndex(kProfileTab);
        waitForAnimations();
        return qobject_cast<ui::NavigationController *>(tabs->selectedViewController());
    }
    template <class Screen> Screen *push(Screen *screen) {
        stack()->pushViewController(screen, false);
        waitForAnimations();
        screen->view()->layoutIfNeeded();
        return screen;
    }

    // A spinner (not a toast) that is up and not fading anywhere in the window.
    bool spinnerShown() const {
        for (const ui::Hud *hud : window()->findChildren<ui::Hud *>()) {
            if (hud->mode() == ui::Hud::Mode::Indeterminate && !hud->isHiding())
                return true;
        }
        return false;
    }

    static void tapRightItem(ui::ViewController *screen) {
        ui::BarButtonItem *item = screen->navigationItem()->rightBarButtonItem();
        ASSERT_NE(item, nullptr);
        tap(item->customView());
    }
    static void typeIntoRow(QZTableView *table, int row, const QString &text) {
        testsupport::typeIntoTableRow(table, row, text);
    }
    static void fill(QWidget *root, const char *name, const QString &text) {
        auto *field = qobject_cast<ui::TextField *>(findByName(root, QString::fromLatin1(name)));
        ASSERT_NE(field, nullptr) << name;
        field->setText(QString());
        if (!text.isEmpty())
            typeInto(field, text);
    }
    QString captchaAnswer(const QString &rand) const {
        const auto captcha = service.verifyCodes().captcha(rand);
        return captcha ? captcha->answer : QString();
    }

    static constexpr int kProfileTab = 4;
    QStringList presented;
};

} // namespace testsupport
