#pragma once

#include "AppComposition.h"
#include "app/session/AccountManager.h"
#include "app/shell/AppDelegate.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/ui/QZTableView.h"
#include "kit/ui/QZTableViewCell.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "profile/MoreViewController.h"
#include "support/ServiceFixture.h"
#include "support/UiTestSupport.h"

#include <QLineEdit>

#include <memory>

namespace testsupport {

// The whole app against the sample service in the test's own data folder, with the login
// screen replaced by a record of its hints. Chinese unless `language` is set before SetUp.
class ProfileScreenTest : public ServiceTest {
protected:
    static constexpr int kProfileTab = 4;

    void SetUp() override {
        ServiceTest::SetUp();
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), language);
        composeApp();
        AccountManager::shared().discardLoadedAccount();
        QZSessionBridge::install(&AccountManager::shared());
        AccountManager::setLoginPresenter(
            [this](std::function<void()>, const QString &hint) { presented << hint; });
        delegate = std::make_unique<AppDelegate>();
        ASSERT_TRUE(delegate->didFinishLaunchingWithOptions());
        QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
        waitForAnimations();
    }
    void TearDown() override {
        if (HasFailure() && delegate && delegate->window()) {
            const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
            renderToPng(delegate->window(), QStringLiteral("failed-%1-%2")
                                                .arg(QString::fromLatin1(info->test_suite_name()),
                                                     QString::fromLatin1(info->name())));
        }
        delegate.reset();
        releasePending();
        AccountManager::setLoginPresenter({});
        QZSessionBridge::install(nullptr);
        platform::Keychain::waitForPending();
        AccountManager::shared().discardLoadedAccount();
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        ServiceTest::TearDown();
    }

    ui::Window *window() const { return delegate->window(); }
    ui::TabBarController *tabs() const {
        return qobject_cast<ui::TabBarController *>(window()->rootViewController());
    }

    // Signs the first sample account in and rebuilds the app, as a login without a completion.
    void signIn() {
        AccountManager::loginWithUserName(QStringLiteral("13800138000"),
                                          AccountManager::passwordEncrypt("sample-pass-1"), {}, {});
        ASSERT_TRUE(waitUntil([] { return !AccountManager::isNeedLogin(); }));
        delegate->reloadApp();
        waitForAnimations();
        releasePending();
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
    // Types into a text-field row as an input method would: any characters, each change an edit.
    static void typeIntoRow(QZTableView *table, int row, const QString &text) {
        table->layoutIfNeeded();
        auto *cell = qobject_cast<QZTableViewCell *>(table->cellForRow(ui::IndexPath{0, row}));
        ASSERT_NE(cell, nullptr) << "row " << row;
        QLineEdit *line = cell->textField()->lineEdit();
        line->setFocus();
        line->selectAll();
        line->del();
        if (!text.isEmpty())
            line->insert(text);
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

    static QString hudText(const QWidget *view) {
        const ui::Hud *hud = ui::Hud::forView(view);
        return hud ? hud->text() : QString();
    }
    void failPath(const QString &path, const QString &errmsg) {
        service.setOverride(
            path, [errmsg](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
                const QByteArray body =
                    R"({"errcode":1,"errmsg":")" + errmsg.toUtf8() + R"(","data":[]})";
                return sample::Answer{200, body, "application/json"};
            });
    }

    QString language = QStringLiteral("zh-Hans");
    std::unique_ptr<AppDelegate> delegate;
    QStringList presented;
};

} // namespace testsupport
