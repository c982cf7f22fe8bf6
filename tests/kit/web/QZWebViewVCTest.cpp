#include "kit/web/QZWebViewVC.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/net/QZToastSink.h"
#include "kit/web/QZScriptMessageHandler.h"
#include "kit/web/WebProgressBar.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/UrlOpener.h"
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

constexpr int kLoadMs = 30000;

class RecordingToasts : public QZToastSink {
public:
    void showToast(QWidget *, const QString &text) override { texts.append(text); }
    QStringList texts;
};

class QZWebViewVCTest : public WebScreenTest {
protected:
    void SetUp() override {
        WebScreenTest::SetUp();
        m_previousBaseUrl = QZNetworkConfig::sharedConfig().baseUrl;
        QZNetworkConfig::sharedConfig().baseUrl = service.baseUrl();
        QZToastSink::install(&toasts);
        platform::UrlOpener::clearRecords();
        platform::UrlOpener::setTestOutcome(true);
    }
    void TearDown() override {
        WebScreenTest::TearDown();
        platform::UrlOpener::setTestOutcome(std::nullopt);
        platform::UrlOpener::clearRecords();
        QZToastSink::install(nullptr);
        QZNetworkConfig::sharedConfig().baseUrl = m_previousBaseUrl;
    }

    // Shows the screen as the root of a navigation stack.
    void show(QZWebViewVC *vc) { window->setRootViewController(new ui::NavigationController(vc)); }

    bool waitForLoad(QZWebViewVC *vc) {
        QSignalSpy finished(vc->webView(), &ui::WebView::loadFinished);
        return waitUntil([&] { return !finished.isEmpty(); }, kLoadMs);
    }

    RecordingToasts toasts;

private:
    QString m_previousBaseUrl;
};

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
        EXPECT_TRUE(waitUntil([&] { return vc->webView()->title() == u"Venue map"; }));
        EXPECT_EQ(vc->navigationItem()->title(), c.expected) << "dynamic " << c.dynamic;
    }
}

TEST_F(QZWebViewVCTest, ProgressFillsTheBarWhichFadesAndReturnsOnTheNextLoad) {
    pages.add(QStringLiteral("slow"), "<p>slow</p>");
    service.setOverride(QStringLiteral("test-pages/slow"), [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(
            sample::Answer{200, "<title>Slow</title>", "text/html", 600});
    });
    auto *vc = new QZWebViewVC;
    vc->setWebUrl(pages.url(QStringLiteral("slow")).toString());
    show(vc);
    WebProgressBar *bar = vc->vProgress();
    EXPECT_TRUE(waitUntil([&] { return bar->isVisible() && bar->progress() > 0; }, kLoadMs));
    EXPECT_LT(bar->progress(), 1.0);
    EXPECT_DOUBLE_EQ(bar->alpha(), 1.0);
    EXPECT_EQ(bar->height(), 4);
    EXPECT_EQ(bar->width(), vc->view()->width());

    EXPECT_TRUE(waitUntil([&] { return bar->progress() == 1.0; }, kLoadMs));
    EXPECT_TRUE(waitUntil([&] { return !bar->isVisible(); }, kLoadMs)) << "hidden after the fade";

    vc->loadWebWithUrl(pages.url(QStringLiteral("slow")).toString());
    EXPECT_TRUE(waitUntil([&] { return bar->isVisible(); }, kLoadMs));
    EXPECT_DOUBLE_EQ(bar->alpha(), 1.0);
    EXPECT_TRUE(waitUntil([&] { return !bar->isVisible(); }, kLoadMs));
}

TEST_F(QZWebViewVCTest, OutsideLinksGoToTheOpenerAndThePageStays) {
    struct Case {
        QString href;
        bool opens; // what the opener reports
        bool handed;
    } cases[] = {
        {QStringLiteral("tel://10086"), true, true},
        {QStringLiteral("tel:10086"), true, true},
        {QStringLiteral("sms://10086"), true, true},
        {QStringLiteral("mailto:guide@example.com"), true, true},
        {QStringLiteral("https://apps.apple.com/app/id1"), true, true},
        {QStringLiteral("tel://10086"), false, true},
        {QStringLiteral("mailto://guide@example.com"), false, true},
    };
    platform::UserDefaults::setValue(QStringLiteral("appLanguage"), QStringLiteral("en"));
    for (const Case &c : cases) {
        platform::UrlOpener::clearRecords();
        platform::UrlOpener::setTestOutcome(c.opens);
        toasts.texts.clear();
        pages.add(QStringLiteral("links"),
                  "<title>Links</title><a id='out' href='" + c.href.toUtf8() + "'>out</a>");
        auto *vc = new QZWebViewVC;
        vc->setWebUrl(pages.url(QStringLiteral("links")).toString());
        show(vc);
        ASSERT_TRUE(waitForLoad(vc));
        const QUrl shown = vc->webView()->url();

        evaluateScript(vc->webView(), QStringLiteral("document.getElementById('out').click()"));
        ASSERT_TRUE(waitUntil([&] { return !platform::UrlOpener::requests().isEmpty(); }))
            << c.href.toStdString();
        EXPECT_EQ(platform::UrlOpener::requests(), QList<QUrl>{QUrl(c.href)});
        // Whatever the opener said, the page is still shown and usable.
        EXPECT_EQ(evaluateScript(vc->webView(), QStringLiteral("document.getElementById('out').id"))
                      .toString(),
                  QStringLiteral("out"));
        EXPECT_EQ(vc->webView()->url(), shown);
        EXPECT_FALSE(vc->viewFail() && vc->viewFail()->isVisible());
        EXPECT_EQ(toasts.texts, c.opens ? QStringList{}
                                        : QStringList{QStringLiteral("This link cannot be opened")})
            << c.href.toStdString();
    }
}

// Outside a development build nothing is loaded in clear text: an http page gets the failure
// view and never reaches its host, nor does a script an HTML text would fetch over http.
TEST_F(QZWebViewVCTest, OutsideLinksAndClearTextPages) {
    struct Case {
        const char *what;
        QByteArray body;
        bool asHtml;      // the body is given as an HTML text, not an address
        bool development; // clear text to loopback hosts allowed
        bool fails;       // the failure view covers the screen
    } cases[] = {
        {"http page, development build", "<title>shown</title>", false, true, false},
        {"http page, other build", "<title>shown</title>", false, false, true},
        {"http script of an HTML text, other build",
         "<title>shown</title><script src='%1'></script>", true, false, false},
    };
    const bool development = ui::WebTransportSecurity::allowsLocalCleartext();
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("case-%1").arg(++index);
        ui::WebTransportSecurity::setAllowsLocalCleartext(c.development);
        pages.add(name, c.body);
        auto *vc = new QZWebViewVC;
        if (c.asHtml)
            vc->loadHTMLString(QString::fromUtf8(c.body).arg(pages.url(name).toString()));
        else
            vc->setWebUrl(pages.url(name).toString());
        show(vc);
        if (c.fails) {
            EXPECT_TRUE(
                waitUntil([&] { return vc->viewFail() && vc->viewFail()->isVisible(); }, kLoadMs));
        } else {
            ASSERT_TRUE(waitForLoad(vc));
            EXPECT_FALSE(vc->viewFail() && vc->viewFail()->isVisible());
        }
        const bool fetched = !service.requests(QStringLiteral("test-pages/") + name).isEmpty();
        EXPECT_EQ(fetched, c.development);
    }
    ui::WebTransportSecurity::setAllowsLocalCleartext(development);
}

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
    EXPECT_EQ(vc->webUrl(), QStringLiteral("www.example.com"));
    pump(200);
    EXPECT_EQ(vc->webView()->url(), pages.url(QStringLiteral("to")));
    EXPECT_EQ(vc->viewFail(), nullptr);
}

TEST_F(QZWebViewVCTest, FailedLoadShowsTheFailureViewAndATapReloads) {
    bool reachable = false;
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
    QSignalSpy failed(vc->webView(), &ui::WebView::loadFailed);
    ASSERT_TRUE(waitUntil([&] { return !failed.isEmpty(); }, kLoadMs));
    QCoreApplication::processEvents();
    EXPECT_TRUE(vc->webView()->pageArrived());
    EXPECT_FALSE(vc->viewFail() && vc->viewFail()->isVisible());
}

TEST_F(QZWebViewVCTest, ScriptHandlersAnswerOnlyPagesOfTheServiceHost) {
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
    ASSERT_TRUE(waitUntil([&] { return received.size() >= 2; }, kLoadMs));
    pump(100);
    EXPECT_EQ(received, (QStringList{"own", "after"}));
}

TEST_F(QZWebViewVCTest, ScriptMessagesAfterTheScreenIsGoneAreDropped) {
    auto *vc = new QZWebViewVC;
    int calls = 0;
    vc->addScriptMethod(QStringLiteral("ping"),
                        [&](const QString &, const QVariant &) { ++calls; });
    vc->view();
    QPointer<QZScriptMessageHandler> forwarder = vc->scriptMessage();
    delete vc;
    EXPECT_TRUE(forwarder.isNull()) << "the forwarder goes with the web view";
    EXPECT_EQ(calls, 0);
}

} // namespace
