#pragma once

#include "app/session/AccountManager.h"
#include "app/shell/BaseViewController.h"
#include "app/shell/CustomNavigationController.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/ExternalUrlOpener.h"
#include "kit/ui/HUDToastSink.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"
#include "support/AccountServiceTest.h"
#include "support/UiTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace testsupport {

// The sample service, the account session and a shown key window whose navigation stack the
// exhibition screens are pushed onto, in the language of the test (Chinese unless set).
class ExhScreenTest : public AccountServiceTest {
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
    static ui::AlertController *alert() {
        return qobject_cast<ui::AlertController *>(ApplicationExtension::topViewController());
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
    // A list page of `count` items numbered from `first`, `total_pages` as given.
    static QJsonObject itemsPage(int count, int first = 1, int totalPages = 1) {
        QJsonArray list;
        for (int i = first; i < first + count; ++i) {
            const QString n = QString::number(i);
            list.append(QJsonObject{{"id", n},
                                    {"seat_id", "4"},
                                    {"title", QStringLiteral("item %1").arg(n)},
                                    {"address", QStringLiteral("address %1").arg(n)},
                                    {"phone", QStringLiteral("020-%1").arg(n)}});
        }
        return QJsonObject{{"total_pages", totalPages}, {"list", list}};
    }

    QString language = QStringLiteral("zh-Hans");
    HUDToastSink toastSink;
    std::unique_ptr<ui::Window> window;
    CustomNavigationController *nav = nullptr;
};

} // namespace testsupport
