#include "platform/ui/web/WebView.h"

#include "platform/ui/core/UiLog.h"
#include "platform/ui/web/WebEngine.h"
#include "platform/ui/web/WebTransportSecurity.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QWheelEvent>
#include <QtMath>

namespace ui {
namespace {

constexpr double kStartProgress = 0.1;
constexpr qreal kMinFitZoom = 0.25; // the engine's smallest zoom factor
constexpr qreal kZoomTolerance = 0.002;
constexpr int kNetAborted = -3;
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
  log(token + stringify({ document: true }));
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
    static const QStringList kSchemes{QStringLiteral("http"),  QStringLiteral("https"),
                                      QStringLiteral("about"), QStringLiteral("data"),
                                      QStringLiteral("blob"),  QStringLiteral("file"),
                                      QStringLiteral("qrc")};
    return kSchemes.contains(scheme);
}

QByteArray makeToken() {
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          bytes.size() / int(sizeof(quint32)));
    return "brevan-bridge:" + bytes.toHex() + ':';
}

// The engine takes every wheel it is given, also one its page has no room to scroll by: such a
// wheel goes on to the widgets around the view (a scroll area holding the page at its full
// height), as a page inside a scrolling screen lets the screen scroll.
class WheelPassing : public QObject {
public:
    WheelPassing(QWidget *view, QWidget *engine, std::function<bool(Qt::Orientation)> pageScrolls)
        : QObject(engine)
        , m_view(view)
        , m_pageScrolls(std::move(pageScrolls)) {
        watch(engine);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::ChildAdded) {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType())
                watch(child);
            return false;
        }
        if (event->type() != QEvent::Wheel)
            return false;
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier))
            return false; // the page's zoom
        const QPoint angle = wheel->angleDelta();
        const QPoint pixels = wheel->pixelDelta();
        const QPoint d = pixels.isNull() ? angle : pixels;
        const Qt::Orientation along = qAbs(d.x()) > qAbs(d.y()) ? Qt::Horizontal : Qt::Vertical;
        if (m_pageScrolls(along))
            return false;
        // Passed on by hand: Qt does not hand a wheel that was sent, not made, to the parents.
        for (QWidget *w = m_view->parentWidget(); w; w = w->parentWidget()) {
            QWheelEvent passed(w->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                               pixels, angle, wheel->buttons(), wheel->modifiers(), wheel->phase(),
                               wheel->inverted(), wheel->source(), wheel->pointingDevice());
            passed.setAccepted(false);
            QCoreApplication::sendEvent(w, &passed);
            if (passed.isAccepted() || w->isWindow())
                break;
        }
        wheel->accept();
        return true;
    }

private:
    void watch(QObject *target) { webengine::filterWidgetTree(target, this); }

    QWidget *m_view;
    std::function<bool(Qt::Orientation)> m_pageScrolls;
};

} // namespace

WebView::WebView(QWidget *parent)
    : View(parent)
    , m_bridgeToken(makeToken()) {
    webengine::PageEvents events;
    events.decide = [this](const QUrl &url, bool mainFrame, bool linkClicked) {
        const NavigationAction action{url, mainFrame, linkClicked};
        if (isWebScheme(url.scheme()))
            return decide(action) == NavigationPolicy::Allow;
        if (mainFrame && linkClicked)
            decide(action);
        return false;
    };
    events.allowsRequest = [](const QUrl &url) {
        if (WebTransportSecurity::allowsLoad(url))
            return true;
        qCInfo(lcUi) << "clear-text load refused:" << url.scheme() << url.host();
        return false;
    };
    events.console = [this](const QString &message) {
        if (!message.startsWith(QLatin1String(m_bridgeToken)))
            return false;
        receiveConsoleMessage(message.mid(m_bridgeToken.size()));
        return true;
    };
    events.loading = [this](webengine::LoadStatus status, const QUrl &url, int errorCode,
                            const QString &errorString) {
        switch (status) {
        case webengine::LoadStatus::Started:
            m_loading = true;
            m_pageArrived = false;
            // Each document is measured at full size first.
            if (m_scalesToFit && m_page && !qFuzzyCompare(m_page->zoomFactor(), 1.0))
                m_page->setZoomFactor(1.0);
            setProgress(kStartProgress);
            Q_EMIT loadStarted();
            break;
        case webengine::LoadStatus::Succeeded:
            m_hasDocument = true;
            m_loading = false;
            setProgress(1.0);
            refreshTitle();
            Q_EMIT loadFinished();
            break;
        case webengine::LoadStatus::Stopped:
            m_loading = false;
            setProgress(1.0);
            break;
        case webengine::LoadStatus::Failed:
            m_loading = false;
            setProgress(1.0);
            if (errorCode == kNetAborted)
                break;
            qCInfo(lcUi) << "page load failed" << url << errorCode << errorString;
            Q_EMIT loadFailed(errorString, errorCode);
            break;
        }
    };
    events.progress = [this](int percent) {
        if (m_loading)
            setProgress(qMax(m_progress, qBound(0, percent, 99) / 100.0));
    };
    events.titleChanged = [this] { refreshTitle(); };
    events.urlChanged = [this](const QUrl &url) { Q_EMIT urlChanged(url); };
    events.contentsSizeChanged = [this](const QSizeF &size) {
        m_contentWidth = size.width();
        fitPage();
        const int height = qCeil(size.height());
        if (height == m_contentHeight)
            return;
        m_contentHeight = height;
        invalidateIntrinsicSize();
        Q_EMIT contentHeightChanged(height);
    };
    m_page.reset(WebEngine::createPage(this, std::move(events)));
    if (!m_page)
        return;
    m_page->widget()->setGeometry(rect());
    new WheelPassing(this, m_page->widget(), [this](Qt::Orientation along) {
        constexpr qreal kSlack = 1;
        return along == Qt::Vertical ? m_contentHeight > height() + kSlack
                                     : m_contentWidth > width() + kSlack;
    });
    installBridgeScripts();
}

WebView::~WebView() = default;

void WebView::layoutSubviews() {
    if (!m_page)
        return;
    const int oldWidth = m_page->widget()->width();
    m_page->widget()->setGeometry(rect());
    // A new width is measured again at full size; the engine reports the new content size.
    if (m_scalesToFit && oldWidth != width() && !qFuzzyCompare(m_page->zoomFactor(), 1.0))
        m_page->setZoomFactor(1.0);
}

QSize WebView::intrinsicContentSize() const {
    return QSize(-1, qMax(1, m_contentHeight));
}

void WebView::load(const QUrl &url) {
    if (m_page)
        m_page->load(url);
}

void WebView::loadHTMLString(const QString &html) {
    if (html.size() > kHtmlLimit)
        qCWarning(lcUi) << "HTML text of" << html.size() << "characters may not be shown";
    if (m_page)
        m_page->setHtml(html);
}

void WebView::reload() {
    if (m_page)
        m_page->reload();
}

void WebView::stopLoading() {
    if (m_page)
        m_page->stop();
}

QUrl WebView::url() const {
    return m_page ? m_page->url() : QUrl();
}

void WebView::setNavigationDecider(NavigationDecider decider) {
    m_decider = std::move(decider);
}

WebView::NavigationPolicy WebView::decide(const NavigationAction &action) const {
    return m_decider ? m_decider(action) : NavigationPolicy::Allow;
}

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

void WebView::removeScriptMessageHandler(const QString &name) {
    if (!m_handlers.remove(name))
        return;
    m_handlerNames.removeAll(name);
    installBridgeScripts();
}

void WebView::installBridgeScripts() {
    const QString names = QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(m_handlerNames)).toJson(QJsonDocument::Compact));
    const QString stubs = QString::fromLatin1(kStubSource).arg(names);
    const QString listener =
        QString::fromLatin1(kListenerSource).arg(QString::fromLatin1(m_bridgeToken));
    if (!m_page)
        return;
    m_page->setDocumentScript(QString::fromLatin1(kStubScriptName), stubs, false);
    m_page->setDocumentScript(QString::fromLatin1(kListenerScriptName), listener, true);
    // The page already shown gets them too. Scripts run only once a load has succeeded: the
    // engine of Qt 6.4 now and then corrupts memory when asked to run one without a document.
    if (!m_hasDocument)
        return;
    m_page->runJavaScript(listener, true, {});
    m_page->runJavaScript(stubs, false, {});
}

void WebView::receiveConsoleMessage(const QString &message) {
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(message.toUtf8(), &error).object();
    if (error.error == QJsonParseError::NoError &&
        object.value(QLatin1String("document")).toBool()) {
        m_pageArrived = true;
        return;
    }
    const QString name = object.value(QLatin1String("name")).toString();
    const QUrl frameUrl(object.value(QLatin1String("url")).toString());
    const auto handler = m_handlers.constFind(name);
    if (error.error != QJsonParseError::NoError || handler == m_handlers.constEnd())
        return;
    // A message that a page posted just before the view moved to another site is dropped.
    const QUrl shown = url();
    if (frameUrl.scheme() != shown.scheme() || frameUrl.host() != shown.host() ||
        frameUrl.port() != shown.port()) {
        qCInfo(lcUi) << "script message from a page no longer shown dropped:" << name;
        return;
    }
    ScriptMessage scriptMessage{name, object.value(QLatin1String("body")).toVariant(), frameUrl};
    auto call = *handler;
    call(scriptMessage);
}

void WebView::runJavaScript(const QString &script, std::function<void(const QVariant &)> done) {
    if (!m_hasDocument || !m_page) {
        qCWarning(lcUi) << "script before the first page dropped";
        if (done)
            done(QVariant());
        return;
    }
    m_page->runJavaScript(script, false, std::move(done));
}

void WebView::setPageBackgroundColor(const QColor &color) {
    if (m_page)
        m_page->setBackgroundColor(color);
}

void WebView::setJavaScriptEnabled(bool enabled) {
    if (m_page)
        m_page->setJavaScriptEnabled(enabled);
}

bool WebView::isJavaScriptEnabled() const {
    return m_page && m_page->isJavaScriptEnabled();
}

QWidget *WebView::contentView() const {
    return m_page ? m_page->widget() : nullptr;
}

qreal WebView::zoomFactor() const {
    return m_page ? m_page->zoomFactor() : 1.0;
}

void WebView::setUserZoomEnabled(bool enabled) {
    m_userZoom = enabled;
    if (m_page)
        m_page->setUserZoomEnabled(enabled);
}

void WebView::setScalesPageToFit(bool scales) {
    if (scales == m_scalesToFit)
        return;
    m_scalesToFit = scales;
    if (!m_page)
        return;
    if (scales)
        fitPage();
    else
        m_page->setZoomFactor(1.0);
}

// Content reported wider than the view scales the page down, once measured at full size or
// when it grows at the reduced size; it never scales up again but with a new load or width.
void WebView::fitPage() {
    if (!m_scalesToFit || !m_page || width() <= 0 || m_contentWidth <= width() + 0.5)
        return;
    const qreal zoom = m_page->zoomFactor();
    const qreal fit = qMax(kMinFitZoom, zoom * width() / m_contentWidth);
    if (fit < zoom - kZoomTolerance)
        m_page->setZoomFactor(fit);
}

void WebView::setProgress(double progress) {
    if (qFuzzyCompare(progress, m_progress))
        return;
    const double old = m_progress;
    m_progress = progress;
    Q_EMIT estimatedProgressChanged(progress, old);
}

// The engine reports the address as the title of a page without one; the document knows better.
void WebView::refreshTitle() {
    if (!m_hasDocument || !m_page)
        return;
    m_page->runJavaScript(QStringLiteral("document.title"), true, [this](const QVariant &result) {
        const QString title = result.toString();
        if (title == m_title)
            return;
        m_title = title;
        Q_EMIT titleChanged(title);
    });
}

} // namespace ui
