/*
 * Drives real pages through the web view and checks the engine behind it: when it starts, what a
 * load reports, how navigation, script messages, zoom and scrolling behave, and what clearing the
 * stored data removes. Pages come from a local test server or from HTML text, and the tests run
 * the event loop until a signal or a page's state shows the result. Signal spies are set up before
 * the load they watch. Tests that begin by expecting no started engine have to run in a process
 * where nothing has started it yet.
 */
#include "platform/ui/web/WebView.h"
#include "platform/foundation/AppPaths.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/View.h"
#include "platform/ui/web/WebEngine.h"
#include "support/UiTestSupport.h"
#include "support/WebTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWheelEvent>
#include <unistd.h>

using namespace testsupport;

namespace {

// The longest a wait on a page load may take, in milliseconds.
constexpr int kLoadMs = 30000;

// The engine's helper processes that this process started.
int engineChildProcesses() {
    int count = 0;
    const QString self = QString::number(getpid());
    // This lists every directory under /proc, also those that belong to no process; they have no
    // such stat file and are skipped below.
    const auto entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // A process may also end between the listing and this line, which is no error.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromLatin1(stat.readAll());
        // pid (comm) state ppid ...
        const QString comm = line.section(u'(', 1).section(u')', 0, 0);
        // In "1234 (QtWebEngineProc) S 1000 ..." the text after the parenthesis splits into S,
        // 1000 and so on, so index 1 is the parent's id.
        const QString ppid = line.section(u')', 1).split(u' ', Qt::SkipEmptyParts).value(1);
        // Linux cuts this name to 15 characters, so only its beginning is compared. Helpers
        // started by another helper have that one as their parent and are not counted.
        if (ppid == self && comm.startsWith(QLatin1String("QtWebEngine")))
            ++count;
    }
    return count;
}

class WebViewTest : public WebScreenTest {
protected:
    // The window is the parent and deletes the view in the end, unless a test deletes it earlier.
    ui::WebView *makeWebView() {
        auto *web = new ui::WebView(window.get());
        web->setGeometry(0, 0, 375, 600);
        web->show();
        return web;
    }

    // Loads and waits for the end of the load; false on a failure or time-out.
    bool loadAndWait(ui::WebView *web, const QUrl &url) {
        QSignalSpy finished(web, &ui::WebView::loadFinished);
        QSignalSpy failed(web, &ui::WebView::loadFailed);
        web->load(url);
        // Either signal ends the wait, so a failure returns without using up the time. A time-out
        // makes the first half false, a failure the second.
        return waitUntil([&] { return finished.count() + failed.count() > 0; }, kLoadMs) &&
               failed.isEmpty();
    }
};

TEST_F(WebViewTest, EngineStartsWithTheFirstWebViewOnly) {
    EXPECT_FALSE(ui::WebEngine::isStarted());
    ui::WebEngine::clearWebsiteDataStore();
    EXPECT_FALSE(ui::WebEngine::isStarted()) << "clearing before any page needs no engine";
    EXPECT_EQ(engineChildProcesses(), 0);

    auto *web = makeWebView();
    EXPECT_TRUE(ui::WebEngine::isStarted());
    pages.add(QStringLiteral("plain"), "<p>plain</p>");
    ASSERT_TRUE(loadAndWait(web, pages.url(QStringLiteral("plain"))));
    EXPECT_GT(engineChildProcesses(), 0) << "a page renders in the engine's own process";
}

TEST_F(WebViewTest, EngineStartsAheadOnlyWhereTheAppAllowsIt) {
    // Without the permission set further down, this request must have no effect.
    ui::WebEngine::startAheadWhenIdle();
    // The wait is expected to run its full 2.5 seconds, so a delayed start would be caught too.
    EXPECT_FALSE(waitUntil([] { return ui::WebEngine::isStarted(); }, 2500))
        << "only the app starts the engine before its first page";

    ui::WebEngine::setStartsAhead(true);
    ui::WebEngine::startAheadWhenIdle();
    // The request only schedules the start; starting inside the call would hold up the turn that
    // asked for it.
    EXPECT_FALSE(ui::WebEngine::isStarted()) << "not on the turn that filled the screen";
    ASSERT_TRUE(waitUntil([] { return ui::WebEngine::isStarted(); }, 10000));

    // The first page then runs on the engine started ahead.
    auto *web = makeWebView();
    pages.add(QStringLiteral("plain"), "<p>plain</p>");
    ASSERT_TRUE(loadAndWait(web, pages.url(QStringLiteral("plain"))));
    EXPECT_GT(engineChildProcesses(), 0);
}

TEST_F(WebViewTest, PagesAskNoSiteForTheirIcon) {
    auto *web = makeWebView();
    pages.add(QStringLiteral("plain"), "<p>plain</p>");
    pages.add(QStringLiteral("linked"),
              "<html><head><link rel=\"icon\" href=\"/test-pages/icon\"></head>"
              "<body>linked</body></html>");
    // The first page names no icon, where a browser would try favicon.ico; the second names its
    // own. Together they cover both ways an icon could be asked for.
    ASSERT_TRUE(loadAndWait(web, pages.url(QStringLiteral("plain"))));
    ASSERT_TRUE(loadAndWait(web, pages.url(QStringLiteral("linked"))));
    // A page's icon is asked for after its load has finished: one more load gives it the time.
    ASSERT_TRUE(loadAndWait(web, pages.url(QStringLiteral("plain"))));
    QStringList asked;
    for (const sample::RecordedRequest &request : service.requests())
        asked.append(request.path);
    EXPECT_FALSE(asked.contains(QStringLiteral("favicon.ico"))) << asked.join(u' ').toStdString();
    EXPECT_FALSE(asked.contains(QStringLiteral("test-pages/icon")))
        << asked.join(u' ').toStdString();
}

TEST_F(WebViewTest, LoadReportsStartProgressTitleAndFinish) {
    auto *web = makeWebView();
    QSignalSpy started(web, &ui::WebView::loadStarted);
    QSignalSpy progress(web, &ui::WebView::estimatedProgressChanged);
    QSignalSpy titles(web, &ui::WebView::titleChanged);
    pages.add(QStringLiteral("titled"),
              "<html><head><title>Fair guide</title></head><body>hello</body></html>");
    ASSERT_TRUE(loadAndWait(web, pages.url(QStringLiteral("titled"))));
    EXPECT_EQ(started.count(), 1);
    ASSERT_FALSE(progress.isEmpty());
    // The value at index 0 is the new progress, so a finished load has to end on exactly 1.
    EXPECT_DOUBLE_EQ(progress.last().at(0).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(web->estimatedProgress(), 1.0);
    for (const auto &change : progress) {
        EXPECT_GE(change.at(0).toDouble(), 0.0);
        EXPECT_LE(change.at(0).toDouble(), 1.0);
    }
    // The title may arrive after the load has finished, so it is waited for and not read at once.
    EXPECT_TRUE(waitUntil([&] { return web->title() == QStringLiteral("Fair guide"); }));
    EXPECT_EQ(titles.last().at(0).toString(), QStringLiteral("Fair guide"));
    EXPECT_EQ(web->url(), pages.url(QStringLiteral("titled")));

    // A page without a title reports an empty one, not its address; a second load starts the
    // progress again from below 1.
    progress.clear();
    // Made after the first load, so its count starts at zero for the second.
    QSignalSpy finished(web, &ui::WebView::loadFinished);
    web->loadHTMLString(QStringLiteral("<p>no title</p>"));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }, kLoadMs));
    EXPECT_TRUE(waitUntil([&] { return web->title().isEmpty(); }));
    ASSERT_GE(progress.count(), 2);
    // The first change has to be a drop: the value it moves to, at index 0, is below the one at
    // index 1.
    EXPECT_LT(progress.first().at(0).toDouble(), progress.first().at(1).toDouble());
    EXPECT_EQ(evaluateScript(web, QStringLiteral("document.body.textContent")).toString(),
              QStringLiteral("no title"));
    EXPECT_TRUE(web->url().host().isEmpty()) << "HTML text has no base address";
}

TEST_F(WebViewTest, NavigationDeciderCancelsPerAddressAndThePageStays) {
    auto *web = makeWebView();
    QList<QUrl> asked;
    web->setNavigationDecider([&](const ui::WebView::NavigationAction &action) {
        asked.append(action.url);
        EXPECT_TRUE(action.isMainFrame);
        // Only the tel scheme is refused, so the same decider also shows that an ordinary link
        // still goes through.
        return action.url.scheme() == u"tel" ? ui::WebView::NavigationPolicy::Cancel
                                             : ui::WebView::NavigationPolicy::Allow;
    });
    pages.add(QStringLiteral("links"), "<a id='tel' href='tel://10086'>call</a>"
                                       "<a id='next' href='next'>next</a>");
    pages.add(QStringLiteral("next"), "<title>Next</title>");
    ASSERT_TRUE(loadAndWait(web, pages.url(QStringLiteral("links"))));
    // Created after the first load, so it sees only what the cancelled and the allowed navigation
    // cause.
    QSignalSpy failed(web, &ui::WebView::loadFailed);

    // A script's click is no gesture: only the user's tap offers the outside address.
    evaluateScript(web, QStringLiteral("document.getElementById('tel').click()"));
    tapInPage(web, QStringLiteral("tel"));
    ASSERT_TRUE(waitUntil([&] { return asked.contains(QUrl(QStringLiteral("tel://10086"))); }));
    // Had the script's click been offered as well, the count would be 2.
    EXPECT_EQ(asked.count(QUrl(QStringLiteral("tel://10086"))), 1);
    EXPECT_EQ(web->url(), pages.url(QStringLiteral("links")));
    // Finding an element of the first page proves that its document is still loaded, which the
    // unchanged address alone would not.
    EXPECT_EQ(evaluateScript(web, QStringLiteral("document.getElementById('next').id")).toString(),
              QStringLiteral("next"))
        << "the page is still shown";

    // A script's click is enough for an ordinary address within the page's own site.
    evaluateScript(web, QStringLiteral("document.getElementById('next').click()"));
    EXPECT_TRUE(
        waitUntil([&] { return web->url() == pages.url(QStringLiteral("next")); }, kLoadMs));
    EXPECT_TRUE(failed.isEmpty()) << "a cancelled navigation is no failure";
}

TEST_F(WebViewTest, FailedLoadIsReportedAndReloadRecovers) {
    // The server's page asks this on each request, so setting it to true is all that the recovery
    // needs.
    bool reachable = false;
    pages.addFlaky(QStringLiteral("flaky"), "<title>Back</title>", [&] { return reachable; });
    auto *web = makeWebView();
    QSignalSpy failed(web, &ui::WebView::loadFailed);
    QSignalSpy finished(web, &ui::WebView::loadFinished);
    web->load(pages.url(QStringLiteral("flaky")));
    ASSERT_TRUE(waitUntil([&] { return !failed.isEmpty(); }, kLoadMs));
    EXPECT_TRUE(finished.isEmpty());
    // Progress ends at 1 after a failure too, so an indicator bound to it does not stay half full.
    EXPECT_DOUBLE_EQ(web->estimatedProgress(), 1.0);

    reachable = true;
    web->reload();
    EXPECT_TRUE(waitUntil([&] { return !finished.isEmpty(); }, kLoadMs));
    EXPECT_TRUE(waitUntil([&] { return web->title() == QStringLiteral("Back"); }));
    // Still the one failure from the first attempt; the reload added none.
    EXPECT_EQ(failed.count(), 1);
}

TEST_F(WebViewTest, UnreachableHostIsAFailure) {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    // Listening for a moment finds a free port, and closing again leaves nobody to answer on it.
    // The number has to be read before close(), after which it is 0.
    const quint16 port = probe.serverPort();
    probe.close();
    auto *web = makeWebView();
    QSignalSpy failed(web, &ui::WebView::loadFailed);
    web->load(QUrl(QStringLiteral("http://127.0.0.1:%1/page").arg(port)));
    ASSERT_TRUE(waitUntil([&] { return !failed.isEmpty(); }, kLoadMs));
    EXPECT_FALSE(failed.first().at(0).toString().isEmpty());
}

// A failure says whether the page had begun to arrive: a page that breaks off did, a host that
// refuses the connection gives none.
TEST_F(WebViewTest, AFailureTellsWhetherThePageBeganToArrive) {
    // The markup stops in the middle of a paragraph, so the page has started to arrive when the
    // connection ends.
    BrokenOffPage broken("<html><head><title>Half</title></head><body><p>the first part");
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QUrl refused(QStringLiteral("http://127.0.0.1:%1/page").arg(probe.serverPort()));
    probe.close();
    const struct {
        const char *what;
        QUrl url;
        bool arrived;
    } cases[] = {{"broken off", broken.url(), true}, {"refused", refused, false}};
    auto *web = makeWebView();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy failed(web, &ui::WebView::loadFailed);
        // Starts as the opposite of what is expected, so the check fails if the handler below
        // never runs.
        bool arrivedThen = !c.arrived;
        QObject::connect(web, &ui::WebView::loadFailed, web,
                         [&] { arrivedThen = web->pageArrived(); });
        web->load(c.url);
        ASSERT_TRUE(waitUntil([&] { return !failed.isEmpty(); }, kLoadMs));
        EXPECT_EQ(arrivedThen, c.arrived);
        // The handler writes to a variable of this round, so it must be gone before the next one.
        // Naming the receiver leaves the spy's own connection alone.
        QObject::disconnect(web, &ui::WebView::loadFailed, web, nullptr);
    }
}

TEST_F(WebViewTest, ScriptMessagesReachTheirHandlerOnlyFromTheMainDocument) {
    auto *web = makeWebView();
    QList<ui::ScriptMessage> received;
    ASSERT_TRUE(web->addScriptMessageHandler(
        QStringLiteral("echo"), [&](const ui::ScriptMessage &m) { received.append(m); }));
    // A refused second registration must also leave the first handler in place; the messages below
    // still reach it.
    EXPECT_FALSE(web->addScriptMessageHandler(QStringLiteral("echo"), {}))
        << "a name is registered once";
    EXPECT_FALSE(web->addScriptMessageHandler(QString(), {}));

    // A frame of another site tries both roads into the bridge, then tells the page it is done.
    pages.add(QStringLiteral("frame"),
              "<script>"
              "parent.postMessage({brevanScriptMessage: 'echo', body: 'forged'}, '*');"
              "console.debug('brevan-bridge:00:{\"name\":\"echo\",\"body\":\"forged\"}');"
              "parent.postMessage('ready', '*');"
              "</script>");
    // The frame is loaded by the name localhost and this page by its number, so the browser treats
    // them as two sites although one server sends both.
    pages.add(QStringLiteral("host"),
              "<script>"
              "var echo = window.webkit.messageHandlers.echo;"
              "echo.postMessage('text'); echo.postMessage(42);"
              "echo.postMessage([1, 'two']); echo.postMessage({k: 'v'});"
              "window.unknownHandler = typeof window.webkit.messageHandlers.other;"
              "window.addEventListener('message', function (e) {"
              "  if (e.data === 'ready') echo.postMessage('done'); });"
              "</script>"
              "<iframe src='" +
                  pages.url(QStringLiteral("frame"), QStringLiteral("localhost")).toEncoded() +
                  "'></iframe>");
    ASSERT_TRUE(loadAndWait(web, pages.url(QStringLiteral("host"))));
    // The frame says it is ready only after both forged attempts, so by the time 'done' arrives
    // they have been made.
    ASSERT_TRUE(waitUntil(
        [&] { return !received.isEmpty() && received.last().body == QVariant("done"); }, kLoadMs));

    // Four messages from the page's own script and the final 'done'; a forged one would make it
    // six.
    ASSERT_EQ(received.size(), 5);
    EXPECT_EQ(received[0].body, QVariant(QStringLiteral("text")));
    EXPECT_EQ(received[1].body.toInt(), 42);
    EXPECT_EQ(received[2].body.toList(), (QVariantList{1, QStringLiteral("two")}));
    EXPECT_EQ(received[3].body.toMap().value(QStringLiteral("k")), QVariant("v"));
    for (const ui::ScriptMessage &m : received) {
        EXPECT_EQ(m.name, QStringLiteral("echo"));
        EXPECT_EQ(m.frameUrl.host(), QStringLiteral("127.0.0.1"));
    }
    // The page looked up a name that nobody registered, and there must be no object for it.
    EXPECT_EQ(evaluateScript(web, QStringLiteral("window.unknownHandler")).toString(),
              QStringLiteral("undefined"));

    // Registered on a shown page: usable at once; removed: gone from the page.
    QList<QVariant> late;
    ASSERT_TRUE(web->addScriptMessageHandler(
        QStringLiteral("late"), [&](const ui::ScriptMessage &m) { late.append(m.body); }));
    evaluateScript(web, QStringLiteral("window.webkit.messageHandlers.late.postMessage('now')"));
    EXPECT_TRUE(waitUntil([&] { return late == QList<QVariant>{QStringLiteral("now")}; }));
    web->removeScriptMessageHandler(QStringLiteral("late"));
    // Removing one handler leaves the other registered.
    EXPECT_EQ(web->scriptMessageHandlerNames(), QStringList{QStringLiteral("echo")});
    EXPECT_EQ(
        evaluateScript(web, QStringLiteral("typeof window.webkit.messageHandlers.late")).toString(),
        QStringLiteral("undefined"));
}

TEST_F(WebViewTest, ContentHeightSizesAViewPinnedWithoutHeight) {
    auto *host = new ui::View(window.get());
    host->setGeometry(0, 0, 375, 812);
    host->show();
    auto *web = new ui::WebView(host);
    host->addSubview(web);
    // The view is pinned at three sides and gets no height, so its height has to come from the
    // page's content.
    ui::AnchorLayout::make(
        web, [host](ui::ConstraintMaker &make) { make.top().left().right().equalTo(host); });
    QSignalSpy heights(web, &ui::WebView::contentHeightChanged);
    web->loadHTMLString(
        QStringLiteral("<body style='margin:0'><div style='height:1500px'></div></body>"));
    // The spacer is 1500 pixels high and the body has no margin, so a smaller value means the page
    // was not fully measured.
    ASSERT_TRUE(waitUntil([&] { return web->contentHeight() >= 1500; }, kLoadMs))
        << web->contentHeight();
    EXPECT_FALSE(heights.isEmpty());
    host->layoutIfNeeded();
    EXPECT_TRUE(waitUntil([&] { return web->height() == web->contentHeight(); })) << web->height();
}

TEST_F(WebViewTest, ClearingTheDataStoreRemovesCookiesAndStoredData) {
    auto *web = makeWebView();
    pages.add(QStringLiteral("cookie"), "<script>document.cookie = 'visitor=1; max-age=3600';"
                                        "localStorage.setItem('seen', 'yes');</script>");
    ASSERT_TRUE(loadAndWait(web, pages.url(QStringLiteral("cookie"))));
    EXPECT_EQ(evaluateScript(web, QStringLiteral("document.cookie")).toString(),
              QStringLiteral("visitor=1"));
    EXPECT_EQ(evaluateScript(web, QStringLiteral("localStorage.getItem('seen')")).toString(),
              QStringLiteral("yes"));
    // The page's own copy shows the cookie at once; the store has it once a new page gets it
    // from there. Cleared before that, the store would take it after the clearing.
    pages.add(QStringLiteral("reader"), "<p>reads</p>");
    ASSERT_WAIT(
        [&] {
            // Each try loads the page again, since a document that is already open would keep
            // answering from its own copy.
            return loadAndWait(web, pages.url(QStringLiteral("reader"))) &&
                   evaluateScript(web, QStringLiteral("document.cookie")).toString() ==
                       u"visitor=1";
        },
        kLoadMs);

    ui::WebEngine::clearWebsiteDataStore();
    EXPECT_TRUE(waitUntil(
        [&] {
            // The view from before the clearing is used again here, so cookies have to be gone for
            // pages that were already open, too.
            return loadAndWait(web, pages.url(QStringLiteral("reader"))) &&
                   evaluateScript(web, QStringLiteral("document.cookie")).toString().isEmpty();
        },
        kLoadMs));
    // A page opened after the clearing finds nothing of the earlier page's storage.
    auto *later = makeWebView();
    ASSERT_TRUE(loadAndWait(later, pages.url(QStringLiteral("reader"))));
    // String() turns a missing item into the text "null", which cannot be mistaken for a script
    // that returned nothing.
    EXPECT_EQ(
        evaluateScript(later, QStringLiteral("String(localStorage.getItem('seen'))")).toString(),
        QStringLiteral("null"));
    EXPECT_TRUE(evaluateScript(later, QStringLiteral("document.cookie")).toString().isEmpty());
}

// The profiles the engine holds: each clearing makes a new one, and the one before goes with the
// last page that used it.
int liveProfiles() {
    int count = 0;
    // Profiles are found by class name among the application's direct children, so one kept under
    // another parent would not be counted.
    for (QObject *child : qApp->children())
        count += child->inherits("QWebEngineProfile") ? 1 : 0;
    return count;
}

TEST_F(WebViewTest, ClearingGivesUpTheOldProfileWithItsLastPage) {
    pages.add(QStringLiteral("plain"), "<p>plain</p>");
    // The pointer turns null with its view, so a page lost on the way would be noticed and not
    // used.
    QPointer<ui::WebView> open = makeWebView();
    ASSERT_TRUE(loadAndWait(open, pages.url(QStringLiteral("plain"))));
    ASSERT_EQ(liveProfiles(), 1);
    for (int i = 0; i < 3; ++i) {
        ui::WebEngine::clearWebsiteDataStore();
        // The page still open keeps its profile; the new page takes the fresh one.
        QPointer<ui::WebView> next = makeWebView();
        ASSERT_TRUE(loadAndWait(next, pages.url(QStringLiteral("plain"))));
        // One profile is held by the page still open, the other by the page just loaded.
        EXPECT_EQ(liveProfiles(), 2);
        delete open.data();
        // The new page becomes the old one of the next round, so every round starts with one page
        // and one profile.
        open = next;
        EXPECT_WAIT(
            [] {
                // The profile goes some time after its page, so each try lets pending deletions
                // run before counting again.
                releasePending();
                return liveProfiles() == 1;
            },
            kLoadMs)
            << "after clearing " << i + 1;
    }
    // The remaining page must still work after the profiles before its own have gone.
    EXPECT_TRUE(loadAndWait(open, pages.url(QStringLiteral("plain"))));
}

TEST_F(WebViewTest, ClearingBeforeTheEngineRunsRemovesEveryKindOfStoredFile) {
    const QString storage = platform::AppPaths::dataDir() + QStringLiteral("/WebData");
    const QString cache = platform::AppPaths::cachesDir() + QStringLiteral("/WebEngine");
    // One file for each kind of storage: cookies, local storage, databases, service workers and
    // the cache. The first four lie under the data directory, the last under the caches directory.
    const QStringList files{storage + QStringLiteral("/Cookies"),
                            storage + QStringLiteral("/Local Storage/leveldb/000003.log"),
                            storage + QStringLiteral("/IndexedDB/http_a_0.indexeddb.leveldb/LOG"),
                            storage + QStringLiteral("/Service Worker/Database/LOG"),
                            cache + QStringLiteral("/Cache/Cache_Data/index")};
    for (const QString &path : files) {
        // Creates the folders above each file, since no engine has run here that would have made
        // them.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // No engine is there to do the work, so the files have to be removed from the disk directly.
    ui::WebEngine::clearWebsiteDataStore();
    EXPECT_FALSE(ui::WebEngine::isStarted());
    for (const QString &path : files)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
}

// Ctrl+wheel and a pinch, as the user makes them on the page's render widget.
void zoomGestures(ui::WebView *web) {
    // Input goes to the widget that draws the page, which the content view names as its focus
    // proxy. Without a proxy the content view gets the events itself.
    QWidget *surface = web->contentView()->focusProxy();
    if (!surface)
        surface = web->contentView();
    const QPointF at(20, 20);
    // A wheel notch counts as 120, so 360 is three notches away from the user, which zooms in
    // while Ctrl is held.
    QWheelEvent wheel(at, surface->mapToGlobal(at), QPoint(), QPoint(0, 360), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &wheel);
    // The pinch is made with two fingers, and its positive value of 0.5 zooms in as well.
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2,
                              at, at, surface->mapToGlobal(at), 0.5, QPointF(), 0);
    QApplication::sendEvent(surface, &pinch);
}

TEST_F(WebViewTest, UserZoomCanBeTurnedOff) {
    pages.add(QStringLiteral("zoom"), "<p>zoom me</p>");
    // The round with zoom enabled proves that these gestures do zoom; without it, an unchanged
    // factor in the second round would show nothing.
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        auto *web = makeWebView();
        web->setUserZoomEnabled(enabled);
        EXPECT_EQ(web->isUserZoomEnabled(), enabled);
        ASSERT_TRUE(loadAndWait(web, pages.url(QStringLiteral("zoom"))));
        zoomGestures(web);
        if (enabled) {
            EXPECT_TRUE(waitUntil([&] { return web->zoomFactor() > 1.0; }, 3000))
                << web->zoomFactor();
        } else {
            // There is no change to wait for, so the page gets a fixed time in which a zoom would
            // have appeared.
            pump(300);
            EXPECT_DOUBLE_EQ(web->zoomFactor(), 1.0);
        }
        delete web;
    }
}

// A plain wheel on the page, as the mouse gives it to the page's render widget.
void wheelDown(ui::WebView *web) {
    QWidget *surface = web->contentView()->focusProxy();
    if (!surface)
        surface = web->contentView();
    const QPointF at(20, 20);
    // Two notches towards the user, which scrolls down.
    QWheelEvent wheel(at, surface->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &wheel);
}

// The wheel scrolls what is under the pointer: a page laid out at its full height inside a
// scrolling screen moves the screen; a page taller than its view scrolls itself.
TEST_F(WebViewTest, TheWheelOverAPageScrollsWhatCanScroll) {
    pages.add(QStringLiteral("long"),
              "<body style='margin:0'><div style='height:3000px'>long</div></body>");
    const struct {
        const char *name;
        bool fullHeight; // the view as tall as its page, inside the scroll view
    } cases[] = {{"a page at its full height inside a scroll view", true},
                 {"a page taller than its view", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto *scroll = new ui::ScrollView(window.get());
        scroll->setGeometry(0, 0, 375, 600);
        scroll->show();
        auto *web = new ui::WebView(scroll);
        // Both cases start with a view 600 high, so the page loads and is measured under the same
        // conditions.
        scroll->addContentSubview(web, QRectF(0, 0, 375, 600));
        ASSERT_TRUE(loadAndWait(web, pages.url(QStringLiteral("long"))));
        ASSERT_TRUE(waitUntil([&] { return web->contentHeight() >= 3000; }, kLoadMs));
        if (c.fullHeight) {
            // With the view as tall as its page, the page has nothing left to scroll and the wheel
            // has to move the scroll view.
            scroll->setContentFrame(web, QRectF(0, 0, 375, web->contentHeight()));
            scroll->setContentSize(QSizeF(375, web->contentHeight()));
        }
        wheelDown(web);
        if (c.fullHeight) {
            // The scroll view has to move while the event is being delivered, so nothing is waited
            // for here.
            EXPECT_GT(scroll->contentOffset().y(), 0);
        } else {
            // The page scrolls in the engine's own process, so its position is asked for until it
            // changes.
            EXPECT_TRUE(waitUntil(
                [&] { return evaluateScript(web, QStringLiteral("window.scrollY")).toInt() > 0; },
                5000));
            // The wheel must not move both: once the page has scrolled, the screen around it is
            // still at its start.
            EXPECT_EQ(scroll->contentOffset(), QPointF());
        }
        delete scroll;
    }
}

TEST_F(WebViewTest, WidePagesAreScaledDownToTheViewsWidth) {
    const QString wide = QStringLiteral("<body style='margin:0'>"
                                        "<div style='width:980px;height:3000px'></div></body>");
    const QString narrow = QStringLiteral("<body style='margin:0'>"
                                          "<div style='height:3000px'>fits</div></body>");
    // About 0.383, which makes the 3000 pixel page take about 1148 pixels in the view.
    const qreal fitted = 375.0 / 980.0;
    const struct {
        QString html;
        bool scales;
        // The narrow page stays at 1, so fitting does not enlarge it, and the wide page stays at 1
        // when fitting is off.
        qreal zoom;
    } cases[] = {{wide, true, fitted}, {narrow, true, 1.0}, {wide, false, 1.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.html.toStdString() + (c.scales ? " scaled" : " unscaled"));
        auto *web = makeWebView();
        web->setScalesPageToFit(c.scales);
        web->loadHTMLString(c.html);
        ASSERT_TRUE(waitUntil([&] { return web->contentHeight() > 1; }, kLoadMs));
        // The scale is set only after the page has been measured, so it is waited for with a small
        // tolerance.
        EXPECT_TRUE(waitUntil([&] { return qAbs(web->zoomFactor() - c.zoom) < 0.01; }, 3000))
            << web->zoomFactor();
        // The height the page takes in the view follows the scale.
        EXPECT_TRUE(
            waitUntil([&] { return qAbs(web->contentHeight() - 3000 * c.zoom) <= 2; }, 3000))
            << web->contentHeight();
        delete web;
    }

    // A new width is fitted again.
    auto *web = makeWebView();
    web->setScalesPageToFit(true);
    web->loadHTMLString(wide);
    ASSERT_TRUE(waitUntil([&] { return qAbs(web->zoomFactor() - fitted) < 0.01; }, kLoadMs));
    // 490 is half of the page's 980, so the factor has to move from about 0.383 to 0.5 without
    // another load.
    web->resize(490, 600);
    EXPECT_TRUE(waitUntil([&] { return qAbs(web->zoomFactor() - 0.5) < 0.01; }, 3000))
        << web->zoomFactor();
}

} // namespace
