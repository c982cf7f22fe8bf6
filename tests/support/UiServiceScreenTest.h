#pragma once

#include "kit/net/QZNetworkConfig.h"
#include "kit/ui/HUDToastSink.h"
#include "kit/ui/QZNavigationController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/overlays/Hud.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/web/WebEngine.h"
#include "support/ServiceFixture.h"
#include "support/UiTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace testsupport {

// Screens pushed onto a navigation stack (`Nav`) in a shown window, on top of the service
// fixture `Service` (ServiceTest or one derived from it): requests answered by the sample
// service, toasts shown by the HUD, texts in the language of the test (Chinese unless set before
// SetUp), a web engine that keeps nothing on disk. Link brevan_ui_test_support.
template <class Service, class Nav = QZNavigationController>
class ScreenStackTest : public Service {
protected:
    void SetUp() override {
        Service::SetUp();
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), language);
        QZNetworkConfig::sharedConfig().baseUrl = this->baseUrl();
        QZToastSink::install(&m_toasts);
        if (!ui::WebEngine::isStarted())
            ui::WebEngine::setOffTheRecord(true);
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        nav = makeNavigation();
        window->setRootViewController(nav);
        waitForAnimations();
    }
    void TearDown() override {
        saveFailureScreenshot(window.get());
        window.reset();
        releasePending();
        QZToastSink::install(nullptr);
        QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
        Service::TearDown();
    }
    // The stack the window shows, over its root screen.
    virtual Nav *makeNavigation() { return new Nav(new ui::ViewController); }

    // Pushes the screen without animation and lays it out.
    template <class Screen> Screen *push(Screen *screen) {
        nav->pushViewController(screen, false);
        waitForAnimations();
        screen->view()->layoutIfNeeded();
        return screen;
    }
    // The screen on top of the test's navigation stack.
    ui::ViewController *top() const { return nav->topViewController(); }
    // The alert or action sheet shown on top of the window, if any.
    ui::AlertController *shownAlert() const {
        waitForAnimations();
        return qobject_cast<ui::AlertController *>(window->topLevelViewController());
    }

    // A JSON answer with the envelope, after `delayMs`; the error text may also come before the
    // delay.
    static sample::Answer answer(const QJsonValue &data, int errcode = 0, int delayMs = 0,
                                 const QString &errmsg = QStringLiteral("ok")) {
        sample::Answer a;
        a.body = QJsonDocument(QJsonObject{{QStringLiteral("errcode"), errcode},
                                           {QStringLiteral("errmsg"), errmsg},
                                           {QStringLiteral("data"), data}})
                     .toJson(QJsonDocument::Compact);
        a.delayMs = delayMs;
        return a;
    }
    static sample::Answer answer(const QJsonValue &data, int errcode, const QString &errmsg,
                                 int delayMs = 0) {
        return answer(data, errcode, delayMs, errmsg);
    }

    QString language = QStringLiteral("zh-Hans");
    std::unique_ptr<ui::Window> window;
    Nav *nav = nullptr;

private:
    HUDToastSink m_toasts;
};

// One screen on the kit's navigation stack over a plain screen, with the sample service only.
class ServiceScreenTest : public ScreenStackTest<ServiceTest> {};

} // namespace testsupport
