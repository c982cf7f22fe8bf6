#pragma once

#include "support/AccountServiceTest.h"
#include "support/UiTestSupport.h"

#include "app/session/AccountManager.h"
#include "kit/ui/HUDToastSink.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <memory>

namespace testsupport {

// The sample service with the account session, and a shown window whose root is a navigation
// stack over a plain screen that hosts the views under test.
class HomeCellsTest : public AccountServiceTest {
protected:
    void SetUp() override {
        AccountServiceTest::SetUp();
        QZToastSink::install(&toasts);
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), language);
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        root = new ui::ViewController;
        root->view()->setBackgroundColor(QColor(242, 242, 242));
        navigation = new ui::NavigationController(root);
        window->setRootViewController(navigation);
        waitForAnimations();
    }
    void TearDown() override {
        if (HasFailure() && window) {
            const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
            renderToPng(window.get(), QStringLiteral("failed-%1-%2")
                                          .arg(QString::fromLatin1(info->test_suite_name()),
                                               QString::fromLatin1(info->name())));
        }
        window.reset();
        releasePending();
        QZToastSink::install(nullptr);
        AccountServiceTest::TearDown();
    }

    void signIn() {
        AccountManager::loginWithUserName(QStringLiteral("13800138000"),
                                          AccountManager::passwordEncrypt("sample-pass-1"), {}, {});
        ASSERT_TRUE(waitUntil([] { return !AccountManager::isNeedLogin(); }));
    }
    ui::ViewController *top() const { return navigation->topViewController(); }
    static QString hudText(const QWidget *view) {
        const ui::Hud *hud = ui::Hud::forView(view);
        return hud ? hud->text() : QString();
    }

    QString language = QStringLiteral("zh-Hans");
    HUDToastSink toasts;
    std::unique_ptr<ui::Window> window;
    ui::ViewController *root = nullptr;
    ui::NavigationController *navigation = nullptr;
};

} // namespace testsupport
