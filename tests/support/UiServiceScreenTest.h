#pragma once

#include "kit/net/QZNetworkConfig.h"
#include "kit/ui/HUDToastSink.h"
#include "kit/ui/QZNavigationController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/ServiceFixture.h"
#include "support/UiTestSupport.h"

#include <memory>

namespace testsupport {

// One screen pushed onto a navigation stack in a shown window, its requests answered by the
// sample service, its toasts shown by the HUD, in the language of the test (Chinese unless set
// before SetUp). Link the kit's UI library and brevan_ui_test_support.
class ServiceScreenTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), language);
        QZNetworkConfig::sharedConfig().baseUrl = baseUrl();
        QZToastSink::install(&m_toasts);
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        nav = new QZNavigationController(new ui::ViewController);
        window->setRootViewController(nav);
    }
    void TearDown() override {
        saveFailureScreenshot(window.get());
        window.reset();
        releasePending();
        QZToastSink::install(nullptr);
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        ServiceTest::TearDown();
    }

    void push(ui::ViewController *screen) {
        nav->pushViewController(screen, false);
        waitForAnimations();
    }
    // The text of the HUD that `view` shows, or a null text.
    static QString hudText(const QWidget *view) {
        const ui::Hud *hud = ui::Hud::forView(view);
        return hud ? hud->text() : QString();
    }
    // Makes the service answer `path` with a failure carrying `errmsg`.
    void failPath(const QString &path, const QString &errmsg) {
        service.setOverride(
            path, [errmsg](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
                const QByteArray body =
                    R"({"errcode":1,"errmsg":")" + errmsg.toUtf8() + R"(","data":[]})";
                return sample::Answer{200, body, "application/json"};
            });
    }

    QString language = QStringLiteral("zh-Hans");
    std::unique_ptr<ui::Window> window;
    QZNavigationController *nav = nullptr;

private:
    HUDToastSink m_toasts;
};

} // namespace testsupport
