#pragma once

#include "support/AccountServiceTest.h"
#include "support/UiTestSupport.h"

#include "app/content/InformExpendDM.h"
#include "app/session/AccountManager.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/ui/HUDToastSink.h"
#include "kit/ui/QZNavigationController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <memory>

namespace testsupport {

// The sample service with the account session, and a shown window whose root is the app's
// navigation stack over a plain screen; the card screens are pushed onto it.
class CardScreenTest : public AccountServiceTest {
protected:
    static inline const QString kCategoriesPath =
        QStringLiteral("information/information-category-api/index");
    static inline const QString kCardsPath = QStringLiteral("information/expense-api/index");
    static inline const QString kClaimPath = QStringLiteral("information/expense-api/add-collect");
    static inline const QString kRemovePath = QStringLiteral("information/expense-api/del-collect");
    static inline const QString kInfoPath = QStringLiteral("information/expense-api/info");

    void SetUp() override {
        AccountServiceTest::SetUp();
        QZToastSink::install(&toasts);
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), language);
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        nav = new QZNavigationController(new ui::ViewController);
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

    // 13800138000 holds the cards 1, 6 (expired) and 12 (expired).
    void signIn() {
        AccountManager::loginWithUserName(QStringLiteral("13800138000"),
                                          AccountManager::passwordEncrypt("sample-pass-1"), {}, {});
        ASSERT_TRUE(waitUntil([] { return !AccountManager::isNeedLogin(); }));
    }
    void push(ui::ViewController *screen) {
        nav->pushViewController(screen, false);
        waitForAnimations();
    }
    ui::ViewController *top() const { return nav->topViewController(); }
    static QString hudText(const QWidget *view) {
        const ui::Hud *hud = ui::Hud::forView(view);
        return hud ? hud->text() : QString();
    }
    static bool hudShown(const QWidget *view) { return ui::Hud::forView(view) != nullptr; }
    // Makes the service answer `path` with a failure carrying `errmsg`.
    void failPath(const QString &path, const QString &errmsg) {
        service.setOverride(
            path, [errmsg](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
                const QByteArray body =
                    R"({"errcode":1,"errmsg":")" + errmsg.toUtf8() + R"(","data":null})";
                return sample::Answer{200, body, "application/json"};
            });
    }
    // Answers the card list with `count` cards numbered from 1.
    void serveCards(int count) {
        service.setOverride(
            kCardsPath, [count](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
                QByteArray list;
                for (int i = 1; i <= count; ++i) {
                    if (i > 1)
                        list += ',';
                    list += QStringLiteral(R"({"id":"%1","name":"卡%1","end_time":"2030-12-31",)"
                                           R"("phone":"020-1234","address":"路%1号"})")
                                .arg(i)
                                .toUtf8();
                }
                return sample::Answer{
                    200,
                    R"({"errcode":0,"errmsg":"","data":{"total_pages":9,"list":[)" + list + "]}}",
                    "application/json"};
            });
    }
    static QStringList names(const QList<InformExpendDM> &cards) {
        QStringList out;
        for (const InformExpendDM &card : cards)
            out << card.name;
        return out;
    }

    QString language = QStringLiteral("zh-Hans");
    HUDToastSink toasts;
    std::unique_ptr<ui::Window> window;
    QZNavigationController *nav = nullptr;
};

} // namespace testsupport
