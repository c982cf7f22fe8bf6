#pragma once

#include "app/session/AccountManager.h"
#include "app/shell/BaseViewController.h"
#include "app/shell/CustomNavigationController.h"
#include "kit/ui/ExternalUrlOpener.h"
#include "kit/ui/HUDToastSink.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Hud.h"
#include "platform/ui/WebEngine.h"
#include "platform/ui/Window.h"
#include "support/AccountServiceTest.h"
#include "support/UiTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace testsupport {

// The sample service, the account session and a shown window whose navigation stack the
// special-zone screens are pushed onto, in the language of the test (Chinese unless set).
class SpecialZoneTest : public AccountServiceTest {
protected:
    void SetUp() override {
        AccountServiceTest::SetUp();
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), language);
        AccountManager::shared().account().is_en = language == u"en" ? 1 : 0;
        QZToastSink::install(&toastSink);
        if (!ui::WebEngine::isStarted())
            ui::WebEngine::setOffTheRecord(true);
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        nav = new CustomNavigationController(new BaseViewController);
        window->setRootViewController(nav);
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
        ExternalUrlOpener::setOpener({});
        QZToastSink::install(nullptr);
        AccountServiceTest::TearDown();
    }

    void signIn(const QString &uid = QStringLiteral("10001")) {
        AccountModel &account = AccountManager::shared().account();
        account.uid = uid;
        account.accessToken = service.issueToken(uid).token;
    }
    template <class Screen> Screen *push(Screen *screen) {
        nav->pushViewController(screen, false);
        waitForAnimations();
        screen->view()->layoutIfNeeded();
        return screen;
    }
    // The value of `field` in each request of `path` so far (null where it was left out).
    QStringList sent(const QString &path, const QString &field) const {
        QStringList values;
        for (const sample::RecordedRequest &request : service.requests(path))
            values << request.field(field);
        return values;
    }
    static QString hudText(const QWidget *view) {
        const ui::Hud *hud = ui::Hud::forView(view);
        return hud && !hud->isHiding() ? hud->text() : QString();
    }
    // A JSON answer with the envelope, after `delayMs`.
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
    // The nearest ancestor of `view` (itself included) of type T.
    template <class T> static T *ancestor(QWidget *view) {
        for (QWidget *w = view; w; w = w->parentWidget()) {
            if (auto *t = qobject_cast<T *>(w))
                return t;
        }
        return nullptr;
    }

    QString language = QStringLiteral("zh-Hans");
    HUDToastSink toastSink;
    std::unique_ptr<ui::Window> window;
    CustomNavigationController *nav = nullptr;
};

} // namespace testsupport
