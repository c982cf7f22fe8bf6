/*
 * Loads pages from a local service into the web screen and checks its title, progress bar, outside
 * links, failure view and script messages. A test adds pages, creates the screen, gives it an
 * address and shows it as the root of a navigation stack; loading is asynchronous, so it then
 * waits on the event loop. The service's request records tell whether a page was fetched, and the
 * opener's records tell what was handed to the desktop. The fixture replaces the process-wide base
 * URL, toast sink and opener outcome for the length of a test.
 */
#include "kit/web/QZWebViewVC.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/net/QZToastSink.h"
#include "kit/web/QZScriptMessageHandler.h"
#include "kit/web/WebProgressBar.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/core/ToolkitTexts.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/web/WebEngine.h"
#include "platform/ui/web/WebTransportSecurity.h"
#include "support/UiTestSupport.h"
#include "support/WebTestSupport.h"

#include <QPointer>
#include <QSignalSpy>

using namespace testsupport;

namespace {

// An upper bound and not a delay: a wait ends as soon as its condition holds.
constexpr int kLoadMs = 30000;

// Keeps the texts in the order they were shown. They add up over a test, so a loop over cases has
// to clear them itself.
class RecordingToasts : public QZToastSink {
public:
    void showToast(QWidget *, const QString &text) override { texts.append(text); }
    QStringList texts;
};

class QZWebViewVCTest : public WebScreenTest {
protected:
    // The old base URL is saved before it is replaced. The new one makes the local service the
    // host whose pages may call script handlers. The opener reports success unless a test sets
    // another outcome.
    void SetUp() override {
        WebScreenTest::SetUp();
        m_previousBaseUrl = QZNetworkConfig::sharedConfig().baseUrl;
        QZNetworkConfig::sharedConfig().baseUrl = service.baseUrl();
        QZToastSink::install(&toasts);
        platform::UrlOpener::clearRecords();
        platform::UrlOpener::setTestOutcome(true);
    }
    // The sink is a member of this fixture installed by pointer, so it has to be uninstalled
    // before the fixture is destroyed.
    void TearDown() override {
        WebScreenTest::TearDown();
        platform::UrlOpener::setTestOutcome(std::nullopt);
        platform::UrlOpener::clearRecords();
        QZToastSink::install(nullptr);
        QZNetworkConfig::sharedConfig().baseUrl = m_previousBaseUrl;
    }

    // Shows the screen as the root of a navigation stack.
    void show(QZWebViewVC *vc) { window->setRootViewController(new ui::NavigationController(vc)); }

    // The spy sees just the signals sent after it is made. Call this right after starting a load,
    // with no event processing in between; for a load that has already finished it would wait
    // until the time runs out. The web view must exist, so the screen has to be shown first.
    bool waitForLoad(QZWebViewVC *vc) {
        QSignalSpy finished(vc->webView(), &ui::WebView::loadFinished);
        return waitUntil([&] { return !finished.isEmpty(); }, kLoadMs);
    }

    RecordingToasts toasts;

private:
    QString m_previousBaseUrl;
};

// Whether the engine runs is a state of the whole process, so the test means something only while
// nothing has started it. The first screen is given an address and a text but is deleted unshown,
// so both must merely be remembered.
TEST_F(QZWebViewVCTest, NoEngineUntilTheScreenIsShown) {
    if (ui::WebEngine::isStarted())
        GTEST_SKIP() << "an earlier test of this process started the engine";
    {
        QPointer<QZWebViewVC> dropped = new QZWebViewVC;
        dropped->setWebUrl(pages.url(QStringLiteral("any")).toString());
        dropped->loadHTMLString(QStringLiteral("<p>early</p>"));
        delete dropped.data();
    }
    EXPECT_FALSE(ui::WebEngine::isStarted()) << "a screen never shown starts no engine";

    pages.add(QStringLiteral("first"), "<title>First</title>");
    auto *vc = new QZWebViewVC;
    vc->setWebUrl(pages.url(QStringLiteral("first")).toString());
    // Showing the screen starts the engine before show() returns; the check that follows does not
    // wait.
    show(vc);
    EXPECT_TRUE(ui::WebEngine::isStarted());
    EXPECT_TRUE(waitForLoad(vc));
}

TEST_F(QZWebViewVCTest, PageTitleReplacesTheCallersTitleWhileDynamic) {
    pages.add(QStringLiteral("titled"), "<title>Venue map</title><p>map</p>");
    struct Case {
        bool dynamic;
        QString expected;
    } cases[] = {{true, QStringLiteral("Venue map")}, {false, QStringLiteral("Caller")}};
    for (const Case &c : cases) {
        auto *vc = new QZWebViewVC;
        EXPECT_TRUE(vc->dynamicTitle());
        vc->setDynamicTitle(c.dynamic);
        vc->navigationItem()->setTitle(QStringLiteral("Caller"));
        vc->setWebUrl(pages.url(QStringLiteral("titled")).toString());
        show(vc);
        ASSERT_TRUE(waitForLoad(vc));
        // The page's title must have arrived before the item's title is compared. Otherwise the
        // case with dynamic off would pass simply because nothing had come yet.
        EXPECT_TRUE(waitUntil([&] { return vc->webView()->title() == u"Venue map"; }));
        EXPECT_EQ(vc->navigationItem()->title(), c.expected) << "dynamic " << c.dynamic;
    }
}

TEST_F(QZWebViewVCTest, ProgressFillsTheBarWhichFadesAndReturnsOnTheNextLoad) {
    pages.add(QStringLiteral("slow"), "<p>slow</p>");
    // Takes the place of the page added above under the same name.
    service.setOverride(QStringLiteral("test-pages/slow"), [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(
            sample::Answer{200, "<title>Slow</title>", "text/html", 600});
    });
    auto *vc = new QZWebViewVC;
    vc->setWebUrl(pages.url(QStringLiteral("slow")).toString());
    show(vc);
    WebProgressBar *bar = vc->vProgress();
    // Catches the bar part way: visible, above 0 and, in the next check, still below 1.
    EXPECT_TRUE(waitUntil([&] { return bar->isVisible() && bar->progress() > 0; }, kLoadMs));
    EXPECT_LT(bar->progress(), 1.0);
    EXPECT_DOUBLE_EQ(bar->alpha(), 1.0);
    EXPECT_EQ(bar->height(), 4);
    EXPECT_EQ(bar->width(), vc->view()->width());

    // Full is awaited before hidden, so a bar that vanished without filling up would fail here.
    EXPECT_TRUE(waitUntil([&] { return bar->progress() == 1.0; }, kLoadMs));
    EXPECT_TRUE(waitUntil([&] { return !bar->isVisible(); }, kLoadMs)) << "hidden after the fade";

    vc->loadWebWithUrl(pages.url(QStringLiteral("slow")).toString());
    EXPECT_TRUE(waitUntil([&] { return bar->isVisible(); }, kLoadMs));
    // Being visible is not enough after a fade: the alpha has to be back at 1 too, or the bar
    // would be shown but not seen.
    EXPECT_DOUBLE_EQ(bar->alpha(), 1.0);
    EXPECT_TRUE(waitUntil([&] { return !bar->isVisible(); }, kLoadMs));
}

// A link of the dialler, messages or mail leaves the page only in its two-slash form, from the
// user's tap, and after the user confirmed the address alone; a page script without a tap hands
// over nothing. Outside a development build nothing is loaded in clear text: an http page gets
// the failure view and never reaches its host, nor does a script an HTML text fetches over http.
TEST_F(QZWebViewVCTest, OutsideLinksAndClearTextPages) {
    // Tries both ways a script has, setting the location and clicking the link, and changes the
    // title last. A title of "tried" therefore means that both attempts were made.
    const QByteArray scripted =
        "<a id='out' href='tel://10086'>out</a><script>setTimeout(function () {"
        "  location.href = 'tel://10086;rm -rf ~';"
        "  document.getElementById('out').click();"
        "  document.title = 'tried';"
        "}, 100);</script>";
    // The block style with a height gives the tap a large target. The title matches the scripted
    // page's, so one wait serves all the cases that load.
    const auto link = [](const char *href) {
        return QByteArray("<title>tried</title><a id='out' href='") + href +
               "' style='display:block;height:80px'>out</a>";
    };
    // The defaults describe a page that loads and opens nothing, so a row names just what differs.
    // An empty asked with a non-empty opened, as for the store, means the link goes out without a
    // confirmation.
    struct Case {
        const char *what;
        QByteArray body;
        bool tap = false;        // the user taps the link #out
        QString asked;           // the confirmation's title; none when empty
        QString confirm;         // its button that hands the address on
        QList<QUrl> opened;      // what reaches the desktop
        bool opens = true;       // what the desktop reports
        bool asHtml = false;     // the body is given as an HTML text, not an address
        bool development = true; // clear text to loopback hosts allowed
        bool fails = false;      // the failure view covers the screen
    } cases[] = {
        {"a page script, no tap", scripted},
        {"tap on tel://",
         link("tel://021-5888-1234"),
         true,
         "02158881234",
         "Call",
         {QUrl("tel:02158881234")}},
        {"tap on sms://",
         link("sms://95588?body=hi"),
         true,
         "95588",
         "Send message",
         {QUrl("sms:95588")}},
        {"tap on mailto://",
         link("mailto://guide@example.com?bcc=else@example.com"),
         true,
         "guide@example.com",
         "Send e-mail",
         {QUrl("mailto:guide@example.com")}},
        {"tap on tel://, nothing to open it",
         link("tel://10086"),
         true,
         "10086",
         "Call",
         {QUrl("tel:10086")},
         false},
        {"tap on the store",
         link("https://apps.apple.com/app/id1"),
         true,
         {},
         {},
         {QUrl("https://apps.apple.com/app/id1")}},
        {"tap on a tel:// the toolkit cannot read", link("tel://*#06#;rm -rf ~"), true},
        {"tap on tel: with one slash", link("tel:10086"), true},
        {"tap on mailto: with one slash", link("mailto:guide@example.com"), true},
        {"http page, development build", link("next")},
        {"http page, other build", link("next"), false, {}, {}, {}, true, false, false, true},
        {"http script of an HTML text, other build",
         "<title>tried</title><script src='%1'></script>",
         false,
         {},
         {},
         {},
         true,
         true,
         false},
    };
    // The expected button and toast texts are English, so both the app's language and the
    // toolkit's locale are set. The previous locale and clear-text switch are kept to be put back
    // after the loop.
    platform::UserDefaults::setValue(QStringLiteral("appLanguage"), QStringLiteral("en"));
    const QLocale locale = ui::ToolkitTexts::locale();
    ui::ToolkitTexts::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const bool development = ui::WebTransportSecurity::allowsLocalCleartext();
    // Looked up anew at each use, because the alert comes and goes within a case.
    const auto alert = [&] {
        return qobject_cast<ui::AlertController *>(window->topLevelViewController());
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A name of its own for each case, case-1, case-2 and so on, keeps an earlier case's
        // request from counting as this one's.
        const QString name = QStringLiteral("case-%1").arg(++index);
        const auto fetched = [&] {
            return !service.requests(QStringLiteral("test-pages/") + name).isEmpty();
        };
        platform::UrlOpener::clearRecords();
        platform::UrlOpener::setTestOutcome(c.opens);
        ui::WebTransportSecurity::setAllowsLocalCleartext(c.development);
        toasts.texts.clear();
        pages.add(name, c.body);
        auto *vc = new QZWebViewVC;
        // For an HTML text, %1 becomes the address of the page just added. The script's request
        // would thus be recorded under the same name that fetched() looks for.
        if (c.asHtml)
            vc->loadHTMLString(QString::fromUtf8(c.body).arg(pages.url(name).toString()));
        else
            vc->setWebUrl(pages.url(name).toString());
        show(vc);
        // With the failure view up there is no page to tap or title to wait for, so the case ends
        // after checking that the host was not asked.
        if (c.fails) {
            EXPECT_TRUE(
                waitUntil([&] { return vc->viewFail() && vc->viewFail()->isVisible(); }, kLoadMs));
            EXPECT_FALSE(fetched());
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return vc->navigationItem()->title() == u"tried"; }, kLoadMs));
        // In the HTML text case the title arrives although the script was not fetched: the text
        // itself is shown and just its clear-text request is held back.
        EXPECT_EQ(fetched(), c.development);
        // Taken before the tap, to show afterwards that the link did not move the page.
        const QUrl shown = vc->webView()->url();
        if (c.tap)
            tapInPage(vc->webView(), QStringLiteral("out"));
        if (!c.asked.isEmpty()) {
            ASSERT_TRUE(waitUntil([&] { return alert() != nullptr; }));
            EXPECT_EQ(alert()->title(), c.asked);
            EXPECT_TRUE(platform::UrlOpener::requests().isEmpty()) << "nothing before a yes";
            tapAction(alert(), c.confirm);
        }
        // When nothing should open there is no event to wait for, so a fixed time is left for an
        // unwanted request to turn up.
        if (c.opened.isEmpty())
            pump(500);
        else
            EXPECT_TRUE(waitUntil([&] { return !platform::UrlOpener::requests().isEmpty(); }));
        EXPECT_EQ(alert(), nullptr);
        EXPECT_EQ(platform::UrlOpener::requests(), c.opened);
        // The toast depends on what the desktop reports, so it appears in the one case where opens
        // is false. Links that are refused or ignored show none.
        EXPECT_EQ(toasts.texts, c.opens
                                    ? QStringList{}
                                    : QStringList{QStringLiteral("This link cannot be opened")});
        // Whatever came of the link, the page is still shown.
        EXPECT_EQ(vc->webView()->url(), shown);
        EXPECT_FALSE(vc->viewFail() && vc->viewFail()->isVisible());
    }
    ui::WebTransportSecurity::setAllowsLocalCleartext(development);
    ui::ToolkitTexts::setLocale(locale);
}

// The relative link resolves beside the page it is on. The click comes from a script, not from a
// tap, and still navigates, because the target is an ordinary page.
TEST_F(QZWebViewVCTest, OtherAddressesStayInThePage) {
    pages.add(QStringLiteral("from"), "<a id='next' href='to'>next</a>");
    pages.add(QStringLiteral("to"), "<title>To</title>");
    auto *vc = new QZWebViewVC;
    vc->setWebUrl(pages.url(QStringLiteral("from")).toString());
    show(vc);
    ASSERT_TRUE(waitForLoad(vc));
    evaluateScript(vc->webView(), QStringLiteral("document.getElementById('next').click()"));
    EXPECT_TRUE(waitUntil([&] { return vc->navigationItem()->title() == u"To"; }, kLoadMs));
    EXPECT_TRUE(platform::UrlOpener::requests().isEmpty());

    // An address that does not begin with "http" is not loaded, and is no failure.
    EXPECT_FALSE(vc->loadWebWithUrl(QStringLiteral("ftp://127.0.0.1/file")));
    EXPECT_FALSE(vc->loadWebWithUrl(QStringLiteral("www.example.com")));
    // The refused address is remembered all the same, although the web view stays on the page it
    // had.
    EXPECT_EQ(vc->webUrl(), QStringLiteral("www.example.com"));
    pump(200);
    EXPECT_EQ(vc->webView()->url(), pages.url(QStringLiteral("to")));
    // Null and not just hidden: the failure view is not created until a load fails.
    EXPECT_EQ(vc->viewFail(), nullptr);
}

TEST_F(QZWebViewVCTest, FailedLoadShowsTheFailureViewAndATapReloads) {
    bool reachable = false;
    // The flag is captured by reference, so setting it later changes how the same address answers
    // the next request.
    pages.addFlaky(QStringLiteral("flaky"), "<title>Recovered</title>", [&] { return reachable; });
    auto *vc = new QZWebViewVC;
    vc->setWebUrl(pages.url(QStringLiteral("flaky")).toString());
    show(vc);
    ASSERT_TRUE(waitUntil([&] { return vc->viewFail() && vc->viewFail()->isVisible(); }, kLoadMs));
    ui::Button *fail = vc->viewFail();
    EXPECT_EQ(fail->title(), QStringLiteral("加载失败\n点击屏幕重试"));
    EXPECT_EQ(fail->geometry(), vc->view()->rect());

    reachable = true;
    tap(fail);
    // The view is hidden by the tap itself, before the reload has had a chance to finish.
    EXPECT_FALSE(fail->isVisible());
    EXPECT_TRUE(waitUntil([&] { return vc->navigationItem()->title() == u"Recovered"; }, kLoadMs));
    EXPECT_FALSE(fail->isVisible());
    EXPECT_EQ(vc->viewFail(), fail) << "the failure view is kept";
}

// A page that began to arrive and then broke off stays shown: no failure view covers it.
TEST_F(QZWebViewVCTest, AFailureAfterThePageBeganToArriveKeepsThePage) {
    BrokenOffPage broken("<html><head><title>Half</title></head><body><p>the first part");
    auto *vc = new QZWebViewVC;
    vc->setWebUrl(broken.url().toString());
    show(vc);
    // Attached after show() but before any events are processed, so the failure cannot slip past
    // it.
    QSignalSpy failed(vc->webView(), &ui::WebView::loadFailed);
    ASSERT_TRUE(waitUntil([&] { return !failed.isEmpty(); }, kLoadMs));
    // One more round of events lets the screen react to the failure before its state is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(vc->webView()->pageArrived());
    // Passes whether the failure view was never made or is merely hidden.
    EXPECT_FALSE(vc->viewFail() && vc->viewFail()->isVisible());
}

// The service is the same throughout; what changes is the host the page is loaded under. The pages
// own and after use the host of the base URL, outside uses localhost, and the HTML text has no
// page address of the service at all.
TEST_F(QZWebViewVCTest, ScriptHandlersAnswerOnlyPagesOfTheServiceHost) {
    // The page sends its own title, so the list of received titles tells which pages were
    // answered.
    const QByteArray post = "<script>window.webkit.messageHandlers.share.postMessage("
                            "{from: location.hostname, page: document.title});</script>";
    pages.add(QStringLiteral("own"), "<title>own</title>" + post);
    pages.add(QStringLiteral("after"), "<title>after</title>" + post);
    pages.add(QStringLiteral("outside"), "<title>outside</title>" + post);

    QStringList received;
    auto *vc = new QZWebViewVC;
    vc->addScriptMethod(QStringLiteral("share"), [&](const QString &name, const QVariant &body) {
        EXPECT_EQ(name, QStringLiteral("share"));
        received.append(body.toMap().value(QStringLiteral("page")).toString());
    });
    // A second handler for a taken name is ignored: the name is listed once, and the messages
    // below still reach the first handler even though this one is empty.
    vc->addScriptMethod(QStringLiteral("share"), {});
    EXPECT_EQ(vc->listMethods(), QStringList{QStringLiteral("share")});
    vc->setWebUrl(pages.url(QStringLiteral("own")).toString());
    show(vc);
    ASSERT_TRUE(waitUntil([&] { return received == QStringList{"own"}; }, kLoadMs));

    // Another site and an HTML text post too; only the service's page after them is answered.
    vc->loadWebWithUrl(
        pages.url(QStringLiteral("outside"), QStringLiteral("localhost")).toString());
    ASSERT_TRUE(waitForLoad(vc));
    vc->loadHTMLString(QStringLiteral("<title>html</title>") + QString::fromUtf8(post));
    ASSERT_TRUE(waitForLoad(vc));
    vc->loadWebWithUrl(pages.url(QStringLiteral("after")).toString());
    // The last page serves as a marker: once its message is in, those of the two pages before it
    // have had their chance. Waiting for a size of at least 2, and not for the exact list, lets an
    // unwanted message show up in the comparison below.
    ASSERT_TRUE(waitUntil([&] { return received.size() >= 2; }, kLoadMs));
    pump(100);
    EXPECT_EQ(received, (QStringList{"own", "after"}));
}

// The handler captures a local by reference, so the route from the page to it must end with the
// screen.
TEST_F(QZWebViewVCTest, ScriptMessagesAfterTheScreenIsGoneAreDropped) {
    auto *vc = new QZWebViewVC;
    int calls = 0;
    vc->addScriptMethod(QStringLiteral("ping"),
                        [&](const QString &, const QVariant &) { ++calls; });
    // Asking for the view builds it, and with it the web view and the forwarder, without a window.
    // The QPointer turns null when the forwarder is destroyed, which makes its end visible after
    // the delete.
    vc->view();
    QPointer<QZScriptMessageHandler> forwarder = vc->scriptMessage();
    delete vc;
    EXPECT_TRUE(forwarder.isNull()) << "the forwarder goes with the web view";
    EXPECT_EQ(calls, 0);
}

} // namespace
