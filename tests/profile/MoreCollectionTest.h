#pragma once

#include "app/content/InformOperateParam.h"
#include "app/session/AccountManager.h"
#include "app/shell/BaseViewController.h"
#include "app/shell/CustomNavigationController.h"
#include "kit/ui/HUDToastSink.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"
#include "support/AccountServiceTest.h"
#include "support/PostAndWait.h"
#include "support/UiTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace testsupport {

// The sample service, the account session and a shown window whose navigation stack the
// profile screens are pushed onto, in the language of the test (Chinese unless set).
class MoreCollectionTest : public AccountServiceTest {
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
    // Saves the items for the signed-in user, the last one newest.
    void save(const QStringList &ids) {
        for (const QString &id : ids) {
            const auto reply = postAndWait<BaseResponse>(
                InformOperateParam::forItem(id),
                QStringLiteral("information/information-api/add-collect"));
            ASSERT_TRUE(reply && reply->success) << id.toStdString();
        }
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
    static sample::Answer answer(const QJsonValue &data, int errcode = 0,
                                 const QString &errmsg = QStringLiteral("ok"), int delayMs = 0) {
        sample::Answer a;
        a.body = QJsonDocument(QJsonObject{{QStringLiteral("errcode"), errcode},
                                           {QStringLiteral("errmsg"), errmsg},
                                           {QStringLiteral("data"), data}})
                     .toJson(QJsonDocument::Compact);
        a.delayMs = delayMs;
        return a;
    }
    ui::AlertController *shownAlert() const {
        waitForAnimations();
        return qobject_cast<ui::AlertController *>(window->topLevelViewController());
    }
    // Taps the alert's button with that title.
    void answerAlert(const QString &title) {
        ui::AlertController *alert = shownAlert();
        ASSERT_TRUE(alert);
        const QList<ui::AlertAction> actions = alert->actions();
        for (int i = 0; i < actions.size(); ++i) {
            if (actions.at(i).title == title) {
                tap(alert->buttonForAction(i));
                waitForAnimations();
                return;
            }
        }
        FAIL() << "no alert button " << title.toStdString();
    }

    QString language = QStringLiteral("zh-Hans");
    HUDToastSink toastSink;
    std::unique_ptr<ui::Window> window;
    CustomNavigationController *nav = nullptr;
};

} // namespace testsupport
