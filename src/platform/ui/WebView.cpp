/*
 * Shows web pages in a QWebEngineView and turns the page's events into the view's progress, title,
 * height and load signals. Page scripts reach native handlers over a bridge: a stub in the page's
 * world posts a window message, a listener in an isolated world prints it as a console line
 * starting with the view's token, and BridgePage passes that line to receiveConsoleMessage(),
 * which finds the handler by name. Navigation requests go through BridgePage to decide(). Running
 * scripts needs a loaded document, which m_hasDocument records after the first successful load.
 */
#include "platform/ui/WebView.h"

#include "platform/ui/UiLog.h"
#include "platform/ui/WebEngine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtMath>

namespace ui {
namespace {

// Reported as soon as a load starts, and the floor for the engine's own figures until they pass
// it.
constexpr double kStartProgress = 0.1;
// A load that fails with this code ends quietly, without loadFailed.
constexpr int kNetAborted = -3;
// Counted in QString characters, 2097152 of them; loadHTMLString() only warns above it and still
// hands the text over.
constexpr qsizetype kHtmlLimit = 2 * 1024 * 1024;
constexpr auto kStubScriptName = "brevan-bridge-stubs";
constexpr auto kListenerScriptName = "brevan-bridge-listener";

// Main world: the handler objects page scripts call. A post becomes a window message to the
// window itself, which only the listener below forwards.
constexpr auto kStubSource = R"JS((function () {
  var names = %1;
  var post = window.postMessage.bind(window);
  var webkit = window.webkit = window.webkit || {};
  var handlers = webkit.messageHandlers = webkit.messageHandlers || {};
  Object.keys(handlers).forEach(function (name) {
    if (names.indexOf(name) < 0) delete handlers[name];
  });
  names.forEach(function (name) {
    if (handlers[name]) return;
    Object.defineProperty(handlers, name, {
      configurable: true, enumerable: true,
      value: Object.freeze({ postMessage: function (body) {
        post({ brevanScriptMessage: name, body: body }, '*');
      } })
    });
  });
})();)JS";

// Isolated world, out of reach of page scripts: takes the window's messages to itself (never a
// frame's) and hands them to the view as console lines that carry the view's secret token.
constexpr auto kListenerSource = R"JS((function () {
  if (window.__brevanBridgeListening) return;
  window.__brevanBridgeListening = true;
  var token = '%1';
  var log = console.debug.bind(console);
  var stringify = JSON.stringify;
  window.addEventListener('message', function (event) {
    var data = event.data;
    if (event.source !== window || !data || typeof data.brevanScriptMessage !== 'string') return;
    var line;
    try {
      line = stringify({ name: data.brevanScriptMessage, body: data.body, url: location.href });
    } catch (e) { return; }
    log(token + line);
  });
})();)JS";

// Schemes the engine loads itself; any other address is only offered to the decider.
bool isWebScheme(const QString &scheme) {
    // QUrl gives the scheme in lower case, so an exact comparison is enough.
    static const QStringList kSchemes{QStringLiteral("http"),  QStringLiteral("https"),
                                      QStringLiteral("about"), QStringLiteral("data"),
                                      QStringLiteral("blob"),  QStringLiteral("file"),
                                      QStringLiteral("qrc")};
    return kSchemes.contains(scheme);
}

QWebEngineScript makeScript(const char *name, const QString &source, quint32 world) {
    QWebEngineScript script;
    script.setName(QString::fromLatin1(name));
    script.setSourceCode(source);
    // Runs before the page's own scripts, which can therefore use the handlers from their first
    // line.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(world);
    // Frames inside the page get neither the handler objects nor a listener.
    script.setRunsOnSubFrames(false);
    return script;
}

// Hands navigation decisions and console lines to its view.
class BridgePage : public QWebEnginePage {
public:
    using Decide = std::function<bool(const QUrl &, bool)>;
    using Console = std::function<bool(const QString &)>;

    BridgePage(QWebEngineProfile *profile, QObject *parent, Decide decide, Console console)
        : QWebEnginePage(profile, parent)
        , m_decide(std::move(decide))
        , m_console(std::move(console)) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override {
        return m_decide(url, isMainFrame);
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int line, const QString &source) override {
        if (m_console(message))
            return;
        qCDebug(lcUi) << "page console" << level << source << line << message;
    }

private:
    Decide m_decide;
    Console m_console;
};

// Sixteen random bytes, filled as four 32-bit words, become 32 hex digits; with the prefix and the
// closing colon the token is 47 characters long. It is made once per view, so a listener already
// in a page still matches when the scripts are installed again.
QByteArray makeToken() {
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          bytes.size() / int(sizeof(quint32)));
    return "brevan-bridge:" + bytes.toHex() + ':';
}

} // namespace

WebView::WebView(QWidget *parent)
    : View(parent)
    , m_bridgeToken(makeToken()) {
    QWebEngineProfile *profile = WebEngine::profile();
    m_view = new QWebEngineView(this);
    // The page's callbacks may run while the view is going away, so they hold a guarded pointer:
    // navigation is then refused and console lines go to the log.
    QPointer<WebView> self(this);
    m_page = new BridgePage(
        profile, m_view,
        [self](const QUrl &url, bool mainFrame) {
            // The decider is asked before the scheme is looked at, so it hears of a tel address
            // too, though the page does not navigate there.
            const bool allowed = self && self->decide(url, mainFrame) == NavigationPolicy::Allow;
            return allowed && isWebScheme(url.scheme());
        },
        [self](const QString &message) {
            if (!self || !message.startsWith(QLatin1String(self->m_bridgeToken)))
                return false;
            self->receiveConsoleMessage(message.mid(self->m_bridgeToken.size()));
            return true;
        });
    m_view->setPage(m_page);
    m_view->setGeometry(rect());

    connect(m_page, &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo &info) {
                switch (info.status()) {
                case QWebEngineLoadingInfo::LoadStartedStatus:
                    m_loading = true;
                    setProgress(kStartProgress);
                    Q_EMIT loadStarted();
                    break;
                case QWebEngineLoadingInfo::LoadSucceededStatus:
                    // Set before refreshTitle(), which does nothing without a document.
                    m_hasDocument = true;
                    m_loading = false;
                    setProgress(1.0);
                    refreshTitle();
                    Q_EMIT loadFinished();
                    break;
                case QWebEngineLoadingInfo::LoadStoppedStatus:
                    m_loading = false;
                    setProgress(1.0);
                    break;
                case QWebEngineLoadingInfo::LoadFailedStatus:
                    m_loading = false;
                    setProgress(1.0);
                    if (info.errorCode() == kNetAborted)
                        break;
                    qCInfo(lcUi) << "page load failed" << info.url() << info.errorCode()
                                 << info.errorString();
                    Q_EMIT loadFailed(info.errorString(), info.errorCode());
                    break;
                }
            });
    connect(m_page, &QWebEnginePage::loadProgress, this, [this](int percent) {
        // Reports that come after the load has ended are ignored. qMax keeps the figure from
        // falling, and the cap leaves 1.0 to the end of the load: 5 percent keeps 0.1, 40 gives
        // 0.4, 100 gives 0.99.
        if (m_loading)
            setProgress(qMax(m_progress, qBound(0, percent, 99) / 100.0));
    });
    connect(m_page, &QWebEnginePage::titleChanged, this, [this] { refreshTitle(); });
    connect(m_page, &QWebEnginePage::urlChanged, this, &WebView::urlChanged);
    connect(m_page, &QWebEnginePage::contentsSizeChanged, this, [this](const QSizeF &size) {
        // Rounded up so that the last fraction of a line still fits: 812.3 becomes 813. A height
        // that is the same after rounding stops here and causes no new layout.
        const int height = qCeil(size.height());
        if (height == m_contentHeight)
            return;
        m_contentHeight = height;
        invalidateIntrinsicSize();
        Q_EMIT contentHeightChanged(height);
    });
    installBridgeScripts();
}

WebView::~WebView() = default;

void WebView::layoutSubviews() {
    m_view->setGeometry(rect());
}

QSize WebView::intrinsicContentSize() const {
    // The width is given as -1; the height follows the document and is at least 1, even for an
    // empty one.
    return QSize(-1, qMax(1, m_contentHeight));
}

void WebView::load(const QUrl &url) {
    m_page->load(url);
}

void WebView::loadHTMLString(const QString &html) {
    if (html.size() > kHtmlLimit)
        qCWarning(lcUi) << "HTML text of" << html.size() << "characters may not be shown";
    m_page->setHtml(html, QUrl());
}

void WebView::reload() {
    m_page->triggerAction(QWebEnginePage::Reload);
}

void WebView::stopLoading() {
    m_page->triggerAction(QWebEnginePage::Stop);
}

QUrl WebView::url() const {
    return m_page->url();
}

void WebView::setNavigationDecider(NavigationDecider decider) {
    m_decider = std::move(decider);
}

// Without a decider every request is allowed here; the scheme check in the constructor still
// applies.
WebView::NavigationPolicy WebView::decide(const QUrl &url, bool isMainFrame) const {
    return m_decider ? m_decider(url, isMainFrame) : NavigationPolicy::Allow;
}

// Refuses an empty or taken name and leaves the first handler in place. m_handlers and
// m_handlerNames must hold the same names: the hash finds the handler, the list is what the stub
// script is built from.
bool WebView::addScriptMessageHandler(const QString &name, ScriptMessageHandler handler) {
    if (name.isEmpty() || m_handlers.contains(name)) {
        qCWarning(lcUi) << "script message handler refused:" << name;
        return false;
    }
    m_handlerNames.append(name);
    m_handlers.insert(name, std::move(handler));
    installBridgeScripts();
    return true;
}

// The reinstalled stubs delete handler objects no longer listed, so a page already shown loses
// this one as well; a message still on its way finds no handler and is dropped.
void WebView::removeScriptMessageHandler(const QString &name) {
    if (!m_handlers.remove(name))
        return;
    m_handlerNames.removeAll(name);
    installBridgeScripts();
}

void WebView::installBridgeScripts() {
    // A compact JSON array is also a JavaScript array literal, so the names share and close enter
    // the stub source as ["share","close"].
    const QString names = QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(m_handlerNames)).toJson(QJsonDocument::Compact));
    const QString stubs = QString::fromLatin1(kStubSource).arg(names);
    const QString listener =
        QString::fromLatin1(kListenerSource).arg(QString::fromLatin1(m_bridgeToken));
    QWebEngineScriptCollection &scripts = m_page->scripts();
    // The old copies go first, since a collection may hold several scripts of one name.
    for (const char *name : {kStubScriptName, kListenerScriptName}) {
        const auto found = scripts.find(QString::fromLatin1(name));
        for (const QWebEngineScript &script : found)
            scripts.remove(script);
    }
    scripts.insert(makeScript(kStubScriptName, stubs, QWebEngineScript::MainWorld));
    scripts.insert(makeScript(kListenerScriptName, listener, QWebEngineScript::ApplicationWorld));
    // The page already shown gets them too. Scripts run only once a load has succeeded: the
    // engine of Qt 6.4 now and then corrupts memory when asked to run one without a document.
    if (!m_hasDocument)
        return;
    // The listener goes first so that it is there when a stub posts. In a page that already has
    // it, its flag makes this run do nothing.
    m_page->runJavaScript(listener, QWebEngineScript::ApplicationWorld);
    m_page->runJavaScript(stubs, QWebEngineScript::MainWorld);
}

void WebView::receiveConsoleMessage(const QString &message) {
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(message.toUtf8(), &error).object();
    const QString name = object.value(QLatin1String("name")).toString();
    const QUrl frameUrl(object.value(QLatin1String("url")).toString());
    const auto handler = m_handlers.constFind(name);
    if (error.error != QJsonParseError::NoError || handler == m_handlers.constEnd())
        return;
    // A message that a page posted just before the view moved to another site is dropped.
    const QUrl shown = url();
    // Scheme, host and port must all match: after a move to another path on the same host the
    // message is still delivered, after one from http to https it is not.
    if (frameUrl.scheme() != shown.scheme() || frameUrl.host() != shown.host() ||
        frameUrl.port() != shown.port()) {
        qCInfo(lcUi) << "script message from a page no longer shown dropped:" << name;
        return;
    }
    ScriptMessage scriptMessage{name, object.value(QLatin1String("body")).toVariant(), frameUrl};
    // A copy is called, because the handler may remove itself and so destroy the entry in
    // m_handlers.
    auto call = *handler;
    call(scriptMessage);
}

// Before the first document the script is dropped and done gets an invalid QVariant at once,
// inside this call. Otherwise the result comes later, and not at all if the view is gone by then.
void WebView::runJavaScript(const QString &script, std::function<void(const QVariant &)> done) {
    if (!m_hasDocument) {
        qCWarning(lcUi) << "script before the first page dropped";
        if (done)
            done(QVariant());
        return;
    }
    if (!done) {
        m_page->runJavaScript(script);
        return;
    }
    QPointer<WebView> self(this);
    m_page->runJavaScript(script, [self, done = std::move(done)](const QVariant &result) {
        if (self)
            done(result);
    });
}

void WebView::setPageBackgroundColor(const QColor &color) {
    m_page->setBackgroundColor(color);
}

void WebView::setJavaScriptEnabled(bool enabled) {
    m_page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
}

bool WebView::isJavaScriptEnabled() const {
    return m_page->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled);
}

void WebView::setProgress(double progress) {
    if (qFuzzyCompare(progress, m_progress))
        return;
    // The new value is stored before the signal, so a slot that reads the progress sees it.
    const double old = m_progress;
    m_progress = progress;
    Q_EMIT estimatedProgressChanged(progress, old);
}

// The engine reports the address as the title of a page without one; the document knows better.
void WebView::refreshTitle() {
    if (!m_hasDocument)
        return;
    // The answer comes back asynchronously, so the view may be gone by then. The isolated world
    // keeps the page's own script variables out of the lookup.
    QPointer<WebView> self(this);
    m_page->runJavaScript(QStringLiteral("document.title"), QWebEngineScript::ApplicationWorld,
                          [self](const QVariant &result) {
                              if (!self)
                                  return;
                              const QString title = result.toString();
                              if (title == self->m_title)
                                  return;
                              self->m_title = title;
                              Q_EMIT self->titleChanged(title);
                          });
}

} // namespace ui
