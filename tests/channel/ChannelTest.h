#pragma once

#include "app/session/AccountManager.h"
#include "app/shell/BaseViewController.h"
#include "app/shell/CustomNavigationController.h"
#include "kit/ui/HUDToastSink.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"
#include "support/AccountServiceTest.h"
#include "support/UiTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace testsupport {

// The sample service, the account session and a shown window whose navigation stack the
// channel screens are pushed onto, in the language of the test (Chinese unless set).
class ChannelTest : public AccountServiceTest {
protected:
    void SetUp() override {
        AccountServiceTest::SetUp();
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), language);
        AccountManager::shared().account().is_en = language == u"en" ? 1 : 0;
        QZToastSink::install(&toastSink);
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        nav = new CustomNavigationController(new BaseViewController);
        window->setRootViewController(nav);
        waitForAnimations();
    }
    void TearDown() override {
        saveFailureScreenshot(window.get());
        window.reset();
        releasePending();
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
    // Makes the service answer `path` with a failure carrying `errmsg`.
    void failPath(const QString &path, const QString &errmsg) {
        service.setOverride(
            path, [errmsg](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
                return answer(QJsonArray(), 1, 0, errmsg);
            });
    }
    // A page of `count` rows numbered from `first`, of a list of `total` rows.
    static QJsonObject rows(int first, int count, int total) {
        QJsonArray list;
        for (int i = first; i < first + count; ++i)
            list.append(QJsonObject{{QStringLiteral("id"), QString::number(i)},
                                    {QStringLiteral("seat_id"), QStringLiteral("1")},
                                    {QStringLiteral("title"), QStringLiteral("row %1").arg(i)}});
        return QJsonObject{{QStringLiteral("total_pages"), total}, {QStringLiteral("list"), list}};
    }
    // The screen on top of the test's navigation stack.
    ui::ViewController *top() const { return nav->topViewController(); }

    QString language = QStringLiteral("zh-Hans");
    HUDToastSink toastSink;
    std::unique_ptr<ui::Window> window;
    CustomNavigationController *nav = nullptr;
};

} // namespace testsupport
