#include "account/AgreementViewController.h"
#include "account/PrivacyController.h"
#include "account/RegisterViewController.h"
#include "app/session/AccountManager.h"
#include "app/shell/CustomNavigationController.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/net/QZSessionBridge.h"
#include "kit/ui/HUDToastSink.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/overlays/Hud.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/Window.h"
#include "support/UiSessionWebTest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace testsupport;

namespace {

constexpr int kLoadMs = 30000;
const QString kContentPath = QStringLiteral("content/content-api/view");

class ContentPageWebTest : public SessionWebScreenTest {
protected:
    // The service answers every page with this record (or this failure).
    void answer(qint64 linkType, const QString &param, const QString &content, int errcode = 0) {
        // Only the link type, param and content vary between tests; the id, title and type stay
        // the same whichever page asks.
        QJsonObject data{{"id", "9"},          {"link_type", linkType}, {"param", param},
                         {"content", content}, {"title", "t"},          {"type", "4"}};
        QJsonObject envelope{{"errcode", errcode},
                             {"errmsg", errcode ? QStringLiteral("页面不存在") : QString()},
                             {"data", data}};
        const QByteArray body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
        // The body is captured by value because the service calls the handler after answer() has
        // returned.
        service.setOverride(
            kContentPath, [body](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
                return sample::Answer{200, body, "application/json"};
            });
    }
    // A HUD in another mode, such as a text toast, also counts as gone: only the busy indicator
    // means that the answer is still awaited.
    static bool spinnerGone(const QWidget *view) {
        const ui::Hud *hud = ui::Hud::forView(view);
        return !hud || hud->mode() != ui::Hud::Mode::Indeterminate;
    }
};

TEST_F(ContentPageWebTest, EachPageAsksForItsNumberWithTheAccountsTokenAndLanguage) {
    // The account is filled in before any page is made, so its token and language can be found in
    // the requests below.
    AccountManager::shared().account().accessToken = QStringLiteral("tok-1");
    AccountManager::shared().account().is_en = 1;
    struct Case {
        std::function<ui::ViewController *()> make;
        QString type;
    } cases[] = {{[] { return new AgreementViewController; }, "4"},
                 {[] { return new PrivacyController; }, "5"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        // Without this, first() in the second pass would return the request of the page before.
        service.clearRequests();
        window->setRootViewController(new CustomNavigationController(c.make()));
        ASSERT_TRUE(waitUntil([&] { return !service.requests(kContentPath).isEmpty(); }));
        const auto sent = service.requests(kContentPath).first();
        // The whole key list is compared, so an extra field fails the test just as a missing one
        // does.
        EXPECT_EQ(sent.form().keys(), QStringList({"action_id", "is_en", "token", "type"}));
        EXPECT_EQ(sent.field("type"), c.type);
        EXPECT_EQ(sent.field("action_id"), "0");
        EXPECT_EQ(sent.field("token"), "tok-1");
        EXPECT_EQ(sent.field("is_en"), "1");
    }
}

TEST_F(ContentPageWebTest, AnAddressOrHtmlIsShownAndAnythingElseLeavesThePageEmpty) {
    pages.add(QStringLiteral("terms"), "<title>Terms page</title><p>terms</p>");
    const QString address = pages.url(QStringLiteral("terms")).toString();
    // Both param and content are filled in the two loading cases, so a page that read the wrong
    // field would show the wrong text. Type 2 takes the address from param, type 3 the HTML from
    // content; types 0 and 1 load nothing even with both present.
    struct Case {
        const char *what;
        qint64 linkType;
        QString param, content;
        QString shownText; // null: nothing loads
    } cases[] = {
        {"address", 2, address, "<p>ignored</p>", "terms"},
        {"html", 3, address, "<p>inline terms</p>", "inline terms"},
        {"address in another scheme", 2, "ftp://example.com/terms", "", QString()},
        {"address without a scheme", 2, "example.com/terms", "", QString()},
        {"empty html", 3, "", "", QString()},
        {"link type 1", 1, address, "<p>x</p>", QString()},
        {"link type 0", 0, address, "<p>x</p>", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        service.clearRequests();
        answer(c.linkType, c.param, c.content);
        auto *page = new AgreementViewController;
        window->setRootViewController(new CustomNavigationController(page));
        // Attached before the waits below, which let the reply arrive, so a load that the reply
        // starts is not missed.
        QSignalSpy started(page->webView(), &ui::WebView::loadStarted);
        ASSERT_TRUE(waitUntil([&] { return !service.requests(kContentPath).isEmpty(); }));
        // The recorded request only shows that the page asked; the spinner going away shows that
        // it has dealt with the answer.
        ASSERT_TRUE(waitUntil([&] { return spinnerGone(page->view()); }));
        if (c.shownText.isNull()) {
            // A load that should not happen gives nothing to wait for, so the test allows 300 ms
            // for one to start.
            pump(300);
            EXPECT_TRUE(started.isEmpty());
            EXPECT_TRUE(page->webView()->url().isEmpty() ||
                        page->webView()->url() == QUrl("about:blank"));
            continue;
        }
        // The load is asynchronous, so the text is polled; the script allows for a document that
        // has no body yet.
        ASSERT_TRUE(waitUntil(
            [&] {
                return evaluateScript(page->webView(),
                                      "document.body ? document.body.innerText : ''", 2000)
                    .toString()
                    .contains(c.shownText);
            },
            kLoadMs));
        // Of the type 2 cases only the loadable address gets this far, as the others left through
        // continue above.
        if (c.linkType == 2) {
            EXPECT_EQ(page->webUrl(), address);
        }
    }
}

TEST_F(ContentPageWebTest, ARefusedPageIsAToastAndStaysEmpty) {
    // A non-zero errcode makes answer() put 页面不存在 into errmsg, which is the toast awaited below.
    answer(0, QString(), QString(), 1001);
    auto *page = new PrivacyController;
    window->setRootViewController(new CustomNavigationController(page));
    ASSERT_TRUE(waitUntil([&] { return hudText(page->view()) == "页面不存在"; }));
    EXPECT_TRUE(page->webUrl().isEmpty());
}

class ContentPageEnglishWebTest : public ContentPageWebTest {
protected:
    void SetUp() override {
        // Set before the base SetUp() so that everything it builds already runs with English
        // chosen.
        language = QStringLiteral("en");
        ContentPageWebTest::SetUp();
    }
};

TEST_F(ContentPageEnglishWebTest, TheRegistrationLinksOpenThePagesOverTheFormAndBackCloses) {
    // Link type 0 loads nothing, which keeps this test to titles and navigation.
    answer(0, QString(), QString());
    auto *form = new RegisterViewController;
    window->setRootViewController(new CustomNavigationController(form));
    waitForAnimations();
    struct Case {
        std::function<void()> open;
        QString title;
    } cases[] = {{[form] { form->onAgreementEvent(); }, "Terms of Service"},
                 {[form] { form->onPrivacyeEvent(); }, "隐私政策"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        c.open();
        waitForAnimations();
        auto *nav = qobject_cast<CustomNavigationController *>(window->topLevelViewController());
        ASSERT_NE(nav, nullptr);
        ui::ViewController *page = nav->topViewController();
        // The root is a CustomNavigationController as well, so the cast above would pass with no
        // page open; the title is what proves that the right page is on top.
        EXPECT_EQ(page->navigationItem()->title(), c.title);
        ASSERT_NE(page->navigationItem()->leftBarButtonItems().size(), 0);
        // Called on the form, not on the page: it closes whatever page the form has opened, and
        // the root must then be on top again before the next case.
        form->ationBack();
        waitForAnimations();
        EXPECT_EQ(window->topLevelViewController(), window->rootViewController());
    }
}

} // namespace
