/*
 * Checks the service tab: its two requests, the rows they fill, and what a tap on the chat or
 * hotline row leads to. The fixture swaps the registry's web page factory for one that notes the
 * URL and returns a blank screen, and UrlOpenerRecorder takes the dialled numbers, so nothing
 * leaves the process. Most tests call show(), which puts the tab in a navigation stack and waits
 * until the first refresh has ended. The hotline test builds the same stack by hand because it has
 * to act before that.
 */
#include "BuildSettings.h"
#include "app/service/ServiceCell.h"
#include "app/service/ServiceView.h"
#include "app/service/ServiceViewController.h"
#include "app/shell/AppRegistry.h"
#include "app/shell/OutsidePage.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/QZNavigationController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "support/AccountServiceTest.h"
#include "support/ToastRecorder.h"
#include "support/UiTestSupport.h"
#include "support/UrlOpenerRecorder.h"

using namespace testsupport;

namespace {

const QString kBanners = QStringLiteral("banner/banner-api/index");
const QString kContact = QStringLiteral("base/intel-api/info");

class ServiceTabTest : public AccountServiceTest {
protected:
    void SetUp() override {
        AccountServiceTest::SetUp();
        // A full copy of the registry is kept, since it is shared by the process and the factory
        // set below captures this fixture.
        saved = AppRegistry::shared();
        AppRegistry::shared().webPage = [this](const QString &url, const QString &) {
            opened << url;
            return new ui::ViewController;
        };
        window = std::make_unique<ui::Window>();
    }
    void TearDown() override {
        // The order matters: the window and the pending releases go first, while the registry
        // still holds the test's factory. The registry is then restored before the fixture dies,
        // as the factory would otherwise point at a dead object.
        window.reset();
        releasePending();
        AppRegistry::shared() = saved;
        AccountServiceTest::TearDown();
    }
    // Shows the tab in its stack and waits for the first refresh to end.
    void show() {
        // Makes a new tab and stack on every call and points tab and nav at them, so earlier
        // pointers must not be used afterwards.
        tab = new ServiceViewController;
        nav = new QZNavigationController(tab);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        waitForAnimations();
        ASSERT_TRUE(waitUntil([&] { return !refreshing(); }));
    }
    bool refreshing() { return tab->serviceView()->refreshHeader()->isRefreshing(); }
    // Gives null when there is no cell at the index or when it is not a ServiceCell, so callers
    // check the result before they read from it.
    ServiceCell *row(int index) {
        return qobject_cast<ServiceCell *>(static_cast<ui::TableView *>(tab->serviceView())
                                               ->cellForRow(ui::IndexPath::forRow(index, 0)));
    }
    // Null when the topmost controller is something other than an alert; the tests use this to see
    // that none is open.
    ui::AlertController *alert() const {
        return qobject_cast<ui::AlertController *>(ApplicationExtension::topViewController());
    }
    void tapAlert(int index) {
        ASSERT_NE(alert(), nullptr);
        tap(alert()->buttonForAction(index));
        waitForAnimations();
    }

    AppRegistry saved;
    std::unique_ptr<ui::Window> window;
    ServiceViewController *tab = nullptr;
    QZNavigationController *nav = nullptr;
    QStringList opened;
    UrlOpenerRecorder dialler;
};

} // namespace

TEST_F(ServiceTabTest, FirstShowSendsBothRequestsOnceAndFillsTheRows) {
    show();
    const auto banners = service.requests(kBanners);
    ASSERT_EQ(banners.size(), 1);
    EXPECT_TRUE(banners.first().body.contains("seat_id=5"));
    const auto contact = service.requests(kContact);
    ASSERT_EQ(contact.size(), 1);
    EXPECT_TRUE(contact.first().body.contains("type=0"));
    EXPECT_TRUE(contact.first().body.contains("action_id=0"));

    ServiceView *table = tab->serviceView();
    // The banners get a wait of their own, so the test does not rely on the end of the refresh to
    // mean that they are in.
    ASSERT_TRUE(waitUntil([&] { return table->banners().size() == 2; }));
    EXPECT_EQ(table->str(), "021-5888 1234");
    EXPECT_EQ(table->rectForRow(ui::IndexPath::forRow(0, 0)).height(), 213);
    EXPECT_EQ(table->rectForRow(ui::IndexPath::forRow(1, 0)).height(), 114);
    EXPECT_EQ(table->rectForRow(ui::IndexPath::forRow(2, 0)).height(), 114);
    ASSERT_TRUE(row(1) && row(2));
    EXPECT_EQ(row(1)->serviceLabel()->text(), "在线客服");
    EXPECT_EQ(row(2)->serviceLabel()->text(), "电话客服");
    EXPECT_EQ(row(2)->clickBtn()->title(), "点击拨打");

    // A pull sends both again.
    table->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return !refreshing(); }));
    EXPECT_EQ(service.requests(kBanners).size(), 2);
    EXPECT_EQ(service.requests(kContact).size(), 2);
}

TEST_F(ServiceTabTest, FailedContactToastsOnceFailedBannersStaySilent) {
    ToastRecorder toasts;
    // The failure is in the body: the HTTP status stays 200 and errcode 500 marks it.
    const QByteArray failed = R"({"errcode":500,"errmsg":"服务繁忙","data":null})";
    service.setOverride(kBanners, [&](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(sample::Answer{200, failed});
    });
    service.setOverride(kContact, [&](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(sample::Answer{200, failed, "application/json", 300});
    });
    show();
    // Both requests fail with the same text, but only the contact request may show it. The exact
    // list catches a second toast from the banners as well as a missing one.
    EXPECT_EQ(toasts.texts, QStringList{"服务繁忙"});
    EXPECT_TRUE(tab->serviceView()->banners().isEmpty());
    EXPECT_TRUE(tab->serviceView()->str().isNull());
}

TEST_F(ServiceTabTest, ChatPageFollowsTheAccountsLanguageFlag) {
    struct Case {
        qint64 isEn;
        QString appLanguage;
        const char *page;
    };
    // Each case sets the account's flag against the app language: flag 1 with zh-Hans gives the
    // English page, flag 0 with en the other one. A tab that followed the app language would fail
    // both.
    const Case cases[] = {
        {1, "zh-Hans", build::kChatPageEnUrl},
        {0, "en", build::kChatPageUrl},
    };
    show();
    for (const Case &c : cases) {
        // Changed after the tab is already on screen, so the flag has to be read at the tap and
        // not when the tab was built.
        AccountManager::shared().account().is_en = c.isEn;
        platform::UserDefaults::setValue("appLanguage", c.appLanguage);
        opened.clear();
        tap(row(1));
        waitForAnimations();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.first(), OutsidePage::address(c.page));
        // Takes the blank page off the stack without animation, so row 1 can be tapped again in
        // the next round.
        nav->popViewController(false);
    }
}

TEST_F(ServiceTabTest, HotlineAsksThenDialsTheNumberOfThatMoment) {
    // Before the number has arrived the row does nothing.
    service.setOverride(kContact, [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(sample::Answer{
            200, R"({"errcode":0,"errmsg":"","data":{"Tovrel_intel_tel":"020-1234-5678"}})",
            "application/json", 600});
    });
    // show() would wait for the refresh to end, and with it the delayed number. Here the row has
    // to be tapped while the number is still missing.
    tab = new ServiceViewController;
    nav = new QZNavigationController(tab);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    waitForAnimations();
    tap(row(2));
    waitForAnimations();
    EXPECT_EQ(alert(), nullptr);

    // Once the refresh has ended the number is known, and the same tap now brings up the question.
    ASSERT_TRUE(waitUntil([&] { return !refreshing(); }));
    tap(row(2));
    waitForAnimations();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title(), "提示");
    EXPECT_EQ(alert()->message(), "是否拨打客服电话？");
    // In this alert action 0 agrees and action 1 cancels. In the dialler's own question further
    // down, action 1 is the one that calls.
    tapAlert(1); // 取消
    EXPECT_EQ(alert(), nullptr);
    EXPECT_TRUE(dialler.requests().isEmpty());

    tap(row(2));
    waitForAnimations();
    // The service sent 020-1234-5678 and the row was tapped with that number in place. The dialler
    // must nevertheless ask with 02158881234, which shows that the number is read when the user
    // agrees and not when the alert opens.
    tab->serviceView()->setStr("021-5888 1234"); // arrives while the alert is open
    tapAlert(0);                                 // 确定
    ASSERT_NE(alert(), nullptr) << "the dialler asks with the number";
    EXPECT_EQ(alert()->title(), "02158881234");
    tapAlert(1); // call
    ASSERT_EQ(dialler.requests().size(), 1);
    EXPECT_EQ(dialler.requests().first().toString(), "tel:02158881234");
}

TEST_F(ServiceTabTest, ScreenshotsInBothLanguages) {
    for (const char *language : {"zh-Hans", "en"}) {
        // Set before show() builds the tab, so that its texts are made in this language.
        platform::UserDefaults::setValue("appLanguage", language);
        SCOPED_TRACE(language);
        show();
        ASSERT_WAIT([&] { return tab->serviceView()->banners().size() == 2; });
        // The banner list being filled does not mean that its pictures are drawn, so the
        // screenshot waits a little longer.
        pump(500); // banner pictures
        renderToPng(window.get(), QStringLiteral("service-tab-") + language);
        // The banner row and both service rows show whole, texts and buttons uncut.
        auto *table = static_cast<ui::TableView *>(tab->serviceView());
        // An empty string means that the widget is shown whole; otherwise the result appears in
        // the failure text.
        EXPECT_EQ(notShownWhole(table->cellForRow(ui::IndexPath::forRow(0, 0))), "");
        for (int r : {1, 2}) {
            ASSERT_TRUE(row(r)) << r;
            const QWidget *parts[] = {row(r), row(r)->serviceLabel(), row(r)->subLabel(),
                                      row(r)->clickBtn()};
            for (const QWidget *part : parts)
                EXPECT_EQ(notShownWhole(part), "") << r;
        }
        // Searches the whole window, so cut text outside the rows checked above fails too.
        EXPECT_EQ(clippedTexts(window.get()), QStringList());
        EXPECT_EQ(row(1)->serviceLabel()->text(), QString(language) == u"en"
                                                      ? QStringLiteral("Online service")
                                                      : QStringLiteral("在线客服"));
    }
}
