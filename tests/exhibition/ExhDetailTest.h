#pragma once

#include "app/content/InformListDM.h"
#include "app/session/AccountManager.h"
#include "app/shell/BaseViewController.h"
#include "app/shell/CustomNavigationController.h"
#include "kit/ui/HUDToastSink.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/SystemMaps.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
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

// The sample service, the account session and a shown window whose navigation stack the detail
// screens are pushed onto; outside apps are recorded, none of them installed.
class ExhDetailTest : public AccountServiceTest {
protected:
    static inline const QString kInfo = QStringLiteral("information/information-api/info");
    static inline const QString kFollow =
        QStringLiteral("information/information-follow-api/index");
    static inline const QString kCollect =
        QStringLiteral("information/information-api/add-collect");
    static constexpr int kLoadMs = 30000;

    void SetUp() override {
        AccountServiceTest::SetUp();
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), QStringLiteral("zh-Hans"));
        QZToastSink::install(&toastSink);
        if (!ui::WebEngine::isStarted())
            ui::WebEngine::setOffTheRecord(true);
        platform::UrlOpener::setTestOutcome(true);
        platform::UrlOpener::setOpenableSchemes(QStringList{});
        platform::UrlOpener::clearRecords();
        platform::SystemMaps::clearRecords();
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
        platform::UrlOpener::setOpenableSchemes(std::nullopt);
        platform::UrlOpener::setTestOutcome(std::nullopt);
        platform::UrlOpener::clearRecords();
        platform::SystemMaps::clearRecords();
        QZToastSink::install(nullptr);
        AccountServiceTest::TearDown();
    }

    void signIn() {
        AccountModel &account = AccountManager::shared().account();
        account.uid = QStringLiteral("10001");
        account.accessToken = service.issueToken(account.uid).token;
    }
    template <class Screen>
    Screen *open(const QString &id, const QString &seat = QStringLiteral("4")) {
        auto *screen = new Screen;
        InformListDM item;
        item.id = id;
        item.seat_id = seat;
        screen->setListDM(item);
        nav->pushViewController(screen, false);
        waitForAnimations();
        screen->view()->layoutIfNeeded();
        return screen;
    }
    template <class Screen> static bool arrived(Screen *screen) {
        return screen->detailUrlDM().has_value() && screen->followDM().has_value();
    }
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
    // Answers the info request with this one item.
    void serveDetail(const QJsonObject &item) {
        service.setOverride(kInfo, [item](const sample::RecordedRequest &) {
            sample::Answer answer;
            answer.body =
                QJsonDocument(
                    QJsonObject{{"errcode", 0}, {"errmsg", "ok"}, {"data", QJsonArray{item}}})
                    .toJson(QJsonDocument::Compact);
            return std::optional<sample::Answer>(answer);
        });
    }
    void failPathWith(const QString &path, const QString &errmsg) {
        service.setOverride(
            path, [errmsg](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
                sample::Answer answer;
                answer.body = R"({"errcode":1,"errmsg":")" + errmsg.toUtf8() + R"(","data":[]})";
                return answer;
            });
    }
    // The alert or sheet on top of everything, or nullptr.
    ui::AlertController *alert() const {
        ui::ViewController *vc = window->rootViewController();
        while (vc && vc->presentedViewController())
            vc = vc->presentedViewController();
        return qobject_cast<ui::AlertController *>(vc);
    }
    static QStringList titles(const ui::AlertController *sheet) {
        QStringList list;
        for (const ui::AlertAction &action : sheet->actions())
            list << action.title;
        return list;
    }
    void choose(const QString &title) {
        ui::AlertController *sheet = alert();
        ASSERT_TRUE(sheet);
        const int index = int(titles(sheet).indexOf(title));
        ASSERT_GE(index, 0) << title.toStdString();
        waitForAnimations();
        tap(sheet->buttonForAction(index));
        waitForAnimations();
    }

    HUDToastSink toastSink;
    std::unique_ptr<ui::Window> window;
    CustomNavigationController *nav = nullptr;
};

} // namespace testsupport
