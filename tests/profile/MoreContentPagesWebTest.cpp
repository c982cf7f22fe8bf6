/*
 * Runs the about, agreement and help screens in a web view, with their content served as JSON by
 * the sample service. Each test makes a screen the window's root, waits for its request to be
 * recorded, then polls the document until the expected text appears. The first test replaces the
 * content to compare page title and screen title; the second keeps the service's own page and
 * follows the hotline from the contact sheet to the dialler's question.
 */
#include "app/components/PhoneCall.h"
#include "app/session/AccountManager.h"
#include "app/shell/CustomNavigationController.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/net/QZSessionBridge.h"
#include "kit/ui/HUDToastSink.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/overlays/Hud.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "profile/MoreAboutVC.h"
#include "profile/MoreUserAgreeementController.h"
#include "profile/MoreUserHelpController.h"
#include "support/UiSessionWebTest.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace testsupport;

namespace {

// An upper limit, not a delay: the wait ends as soon as the text is found.
constexpr int kLoadMs = 30000;
const QString kContentPath = QStringLiteral("content/content-api/view");
const QString kIntelPath = QStringLiteral("base/intel-api/info");

class MoreContentPagesWebTest : public SessionWebScreenTest {
protected:
    // Every page is answered as HTML that carries a title of its own.
    void answerHtml(const QString &html) {
        // The HTML travels as a string inside the data object, so building it through QJsonObject
        // takes care of escaping quotes and line breaks.
        const QJsonObject envelope{{"errcode", 0},
                                   {"data", QJsonObject{{"link_type", 3}, {"content", html}}}};
        const QByteArray body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
        service.setOverride(kContentPath, answer(body));
    }
    // Each call installs a new navigation controller with the screen as its root, so screens shown
    // one after another do not share a stack.
    void show(ui::ViewController *screen) {
        window->setRootViewController(new CustomNavigationController(screen));
        waitForAnimations();
    }
    // Polls by running a script in the page. While the document has no body the script yields an
    // empty string, which does not contain the text, so polling goes on. Each script run has its
    // own 2000 ms limit within the overall one.
    static bool pageShows(QZWebViewVC *web, const QString &text) {
        return waitUntil(
            [&] {
                return evaluateScript(web->webView(),
                                      "document.body ? document.body.innerText : ''", 2000)
                    .toString()
                    .contains(text);
            },
            kLoadMs);
    }
};

TEST_F(MoreContentPagesWebTest, EachScreenShowsItsPageUnderItsOwnTitle) {
    // This title differs from the three screen titles, so a screen that took over the page's title
    // would be noticed.
    answerHtml(QStringLiteral("<title>Page title</title><p>page body</p>"));
    struct Case {
        std::function<MoreContentPageController *()> make;
        QString type, title;
    } cases[] = {
        {[] { return new MoreAboutVC; }, "2", "关于我们"},
        {[] { return new MoreUserAgreeementController; }, "1", "用户协议"},
        {[] { return new MoreUserHelpController; }, "3", "帮助中心"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // Makes first() below the request of this screen and not that of an earlier pass.
        service.clearRequests();
        MoreContentPageController *screen = c.make();
        show(screen);
        ASSERT_TRUE(waitUntil([&] { return !service.requests(kContentPath).isEmpty(); }));
        const auto sent = service.requests(kContentPath).first();
        EXPECT_EQ(sent.field("type"), c.type);
        EXPECT_EQ(sent.field("action_id"), "0");
        ASSERT_TRUE(pageShows(screen->vcWeb(), "page body"));
        // Waits until the web view has the page's title. Checked any earlier, the screen's title
        // could look right simply because the page's had not arrived yet.
        EXPECT_TRUE(waitUntil([&] { return screen->vcWeb()->webView()->title() == "Page title"; }));
        EXPECT_EQ(screen->navigationItem()->title(), c.title);
    }
}

TEST_F(MoreContentPagesWebTest, TheHelpPageFetchesThePhoneAtOnceAndOffersItInTheContactSheet) {
    auto *help = new MoreUserHelpController;
    show(help);
    // Both requests leave without waiting for each other.
    ASSERT_TRUE(waitUntil([&] { return !service.requests(kIntelPath).isEmpty(); }));
    // Read without a further wait: by the time the phone request is recorded, the content request
    // must have been recorded as well.
    EXPECT_EQ(service.requests(kContentPath).size(), 1);
    EXPECT_EQ(service.requests(kIntelPath).first().field("type"), "3");
    // The number comes from the reply, and the sheet is opened only after it has arrived.
    ASSERT_TRUE(waitUntil([&] { return help->str() == "021-5888 1234"; }));
    ASSERT_TRUE(pageShows(help->vcWeb(), "帮助中心"));

    tap(help->contactBtn());
    waitForAnimations();
    auto *sheet = qobject_cast<ui::AlertController *>(window->topLevelViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->style(), ui::AlertController::Style::ActionSheet);
    // The order matters as well as the titles, since the hotline is tapped by its index, 2.
    const auto actions = sheet->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0].title, "关闭");
    EXPECT_EQ(actions[0].style, ui::AlertAction::Style::Cancel);
    EXPECT_EQ(actions[1].title, "在线客服");
    EXPECT_EQ(actions[1].style, ui::AlertAction::Style::Destructive);
    EXPECT_EQ(actions[2].title, "电话客服");
    EXPECT_EQ(actions[2].style, ui::AlertAction::Style::Destructive);

    // The hotline goes to the dialler, which asks first with the number.
    tap(sheet->buttonForAction(2));
    waitForAnimations();
    // The topmost controller is looked up again because the dialler's question is a different
    // alert from the sheet.
    auto *ask = qobject_cast<ui::AlertController *>(window->topLevelViewController());
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->title(), PhoneCall::dialString("021-5888 1234"));
}

} // namespace
