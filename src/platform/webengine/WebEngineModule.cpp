#include "platform/ui/web/WebPageBackend.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStringList>
#include <QTouchEvent>
#include <QWebEngineCookieStore>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QWheelEvent>
#include <memory>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcWebEngine, "brevan.ui")

namespace {

using namespace ui::webengine;

constexpr auto kSandboxVariable = "QTWEBENGINE_DISABLE_SANDBOX";
constexpr auto kFlagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr auto kProfileName = "Brevan";

// The engine reaches no host on its own: no update checks, pings, prefetches or reports.
const QStringList kQuietFlags{
    QStringLiteral("--disable-background-networking"),
    QStringLiteral("--disable-component-update"),
    QStringLiteral("--disable-domain-reliability"),
    QStringLiteral("--disable-breakpad"),
    QStringLiteral("--no-pings"),
    QStringLiteral("--dns-prefetch-disable"),
};
const QStringList kSandboxFlags{QStringLiteral("--no-sandbox"),
                                QStringLiteral("--disable-seccomp-filter-sandbox")};

// Chromium refuses to run its sandbox as root; anyone else always keeps it.
void prepareEnvironment() {
    QStringList flags = qEnvironmentVariable(kFlagsVariable).split(u' ', Qt::SkipEmptyParts);
    if (geteuid() == 0) {
        qputenv(kSandboxVariable, "1");
    } else {
        qunsetenv(kSandboxVariable);
        for (const QString &flag : kSandboxFlags)
            flags.removeAll(flag);
    }
    for (const QString &flag : kQuietFlags) {
        if (!flags.contains(flag))
            flags.append(flag);
    }
    qputenv(kFlagsVariable, flags.join(u' ').toLocal8Bit());
}

// A profile shared by the engine and its pages: it goes once the last of them lets it go, after
// its pages (a profile must outlive them). The application deletes the ones left at its end.
using SharedProfile = std::shared_ptr<QWebEngineProfile>;

SharedProfile shareProfile(QWebEngineProfile *profile) {
    return SharedProfile(profile, [guard = QPointer<QWebEngineProfile>(profile)](auto *) {
        if (guard)
            guard->deleteLater();
    });
}

SharedProfile makeProfile(const Settings &settings) {
    prepareEnvironment();
    // The application made no GL context (WebEngine::prepareApplication): the views draw with
    // Qt Quick's software renderer, before the first of them is made.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QWebEngineProfile *profile = nullptr;
    if (settings.offTheRecord) {
        profile = new QWebEngineProfile(QCoreApplication::instance());
    } else {
        profile =
            new QWebEngineProfile(QString::fromLatin1(kProfileName), QCoreApplication::instance());
        profile->setPersistentStoragePath(settings.storagePath);
        profile->setCachePath(settings.cachePath);
        profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        // The stored cookies are read now, on the engine's threads, not by the first page's
        // first request, which would wait for them.
        profile->cookieStore()->loadAllCookies();
    }
    profile->setSpellCheckEnabled(false);
    QWebEngineSettings *web = profile->settings();
    // Failures reach the screen as events; the engine shows no error page of its own.
    web->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // An address of an outside scheme (tel:, mailto:, ...) reaches the view's navigation decider
    // only when a user's gesture led to it, never from a page script alone; the decider never
    // lets the engine hand it to the desktop itself.
    web->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
    web->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    // No screen shows a page's icon: the engine asks no site for one (favicon.ico).
    web->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    qCInfo(lcWebEngine) << "web engine started, sandbox" << (geteuid() == 0 ? "off (root)" : "on");
    return shareProfile(profile);
}

// Hands navigation decisions and console lines to its view.
class BridgePage : public QWebEnginePage {
public:
    BridgePage(QWebEngineProfile *profile, QObject *parent, const PageEvents &events)
        : QWebEnginePage(profile, parent)
        , m_events(events) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override {
        return !m_events.decide ||
               m_events.decide(url, isMainFrame, type == NavigationTypeLinkClicked);
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int line, const QString &source) override {
        if (m_events.console && m_events.console(message))
            return;
        qCDebug(lcWebEngine) << "page console" << level << source << line << message;
    }

private:
    const PageEvents &m_events;
};

// Blocks what the view does not let the page load; the load fails as any other.
class RequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    explicit RequestGuard(const PageEvents &events)
        : m_events(events) {}

    void interceptRequest(QWebEngineUrlRequestInfo &info) override {
        if (m_events.allowsRequest && !m_events.allowsRequest(info.requestUrl()))
            info.block(true);
    }

private:
    const PageEvents &m_events;
};

// Keeps the user's zoom gestures from a page's widgets, the render widget made late included.
class ZoomGuard : public QObject {
public:
    explicit ZoomGuard(QWidget *view)
        : QObject(view) {
        watch(view);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::ChildAdded: {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child->isWidgetType())
                watch(child);
            break;
        }
        case QEvent::NativeGesture:
        case QEvent::Gesture:
            return true;
        case QEvent::Wheel:
            return static_cast<QWheelEvent *>(event)->modifiers().testFlag(Qt::ControlModifier);
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Two fingers pinch: the page sees only touches of one.
            return static_cast<QTouchEvent *>(event)->pointCount() > 1;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void watch(QObject *target) { filterWidgetTree(target, this); }
};

LoadStatus statusOf(QWebEngineLoadingInfo::LoadStatus status) {
    switch (status) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        return LoadStatus::Started;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        return LoadStatus::Succeeded;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        return LoadStatus::Stopped;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        break;
    }
    return LoadStatus::Failed;
}

class EnginePage : public Page {
public:
    EnginePage(SharedProfile profile, QWidget *parent, PageEvents events)
        : m_profile(std::move(profile))
        , m_events(std::move(events))
        , m_view(new QWebEngineView(parent)) {
        m_page = new BridgePage(m_profile.get(), m_view, m_events);
        m_page->setUrlRequestInterceptor(&m_requestGuard);
        m_view->setPage(m_page);
        QObject::connect(m_page, &QWebEnginePage::loadingChanged, m_view,
                         [this](const QWebEngineLoadingInfo &info) {
                             if (m_events.loading)
                                 m_events.loading(statusOf(info.status()), info.url(),
                                                  info.errorCode(), info.errorString());
                         });
        QObject::connect(m_page, &QWebEnginePage::loadProgress, m_view, [this](int percent) {
            if (m_events.progress)
                m_events.progress(percent);
        });
        QObject::connect(m_page, &QWebEnginePage::titleChanged, m_view, [this] {
            if (m_events.titleChanged)
                m_events.titleChanged();
        });
        QObject::connect(m_page, &QWebEnginePage::urlChanged, m_view, [this](const QUrl &url) {
            if (m_events.urlChanged)
                m_events.urlChanged(url);
        });
        QObject::connect(m_page, &QWebEnginePage::contentsSizeChanged, m_view,
                         [this](const QSizeF &size) {
                             if (m_events.contentsSizeChanged)
                                 m_events.contentsSizeChanged(size);
                         });
    }
    ~EnginePage() override { delete m_view.data(); }

    QWidget *widget() const override { return m_view; }
    void load(const QUrl &url) override { m_page->load(url); }
    void setHtml(const QString &html) override { m_page->setHtml(html, QUrl()); }
    void reload() override { m_page->triggerAction(QWebEnginePage::Reload); }
    void stop() override { m_page->triggerAction(QWebEnginePage::Stop); }
    QUrl url() const override { return m_page->url(); }

    void setDocumentScript(const QString &name, const QString &source, bool isolated) override {
        QWebEngineScriptCollection &scripts = m_page->scripts();
        for (const QWebEngineScript &script : scripts.find(name))
            scripts.remove(script);
        QWebEngineScript script;
        script.setName(name);
        script.setSourceCode(source);
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(worldOf(isolated));
        script.setRunsOnSubFrames(false);
        scripts.insert(script);
    }

    void runJavaScript(const QString &script, bool isolated,
                       std::function<void(const QVariant &)> done) override {
        if (!done) {
            m_page->runJavaScript(script, worldOf(isolated));
            return;
        }
        QPointer<QWebEngineView> alive(m_view);
        m_page->runJavaScript(script, worldOf(isolated),
                              [alive, done = std::move(done)](const QVariant &result) {
                                  if (alive)
                                      done(result);
                              });
    }

    void setBackgroundColor(const QColor &color) override { m_page->setBackgroundColor(color); }
    void setJavaScriptEnabled(bool enabled) override {
        m_page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
    }
    bool isJavaScriptEnabled() const override {
        return m_page->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled);
    }
    qreal zoomFactor() const override { return m_view->zoomFactor(); }
    void setZoomFactor(qreal factor) override { m_view->setZoomFactor(factor); }
    void setUserZoomEnabled(bool enabled) override {
        if (enabled == !m_zoomGuard)
            return;
        if (enabled) {
            delete m_zoomGuard.data();
            return;
        }
        m_zoomGuard = new ZoomGuard(m_view);
    }

private:
    static quint32 worldOf(bool isolated) {
        return isolated ? QWebEngineScript::ApplicationWorld : QWebEngineScript::MainWorld;
    }

    SharedProfile m_profile; // first: it goes after the view and its page
    PageEvents m_events;
    RequestGuard m_requestGuard{m_events}; // before the view: its page uses it to the end
    QPointer<QWebEngineView> m_view;
    QWebEnginePage *m_page = nullptr;
    QPointer<ZoomGuard> m_zoomGuard;
};

class WebEngineImpl : public Engine {
public:
    explicit WebEngineImpl(const Settings &settings)
        : m_settings(settings)
        , m_profile(makeProfile(settings)) {}

    Page *createPage(QWidget *parent, PageEvents events) override {
        return new EnginePage(m_profile, parent, std::move(events));
    }
    // A running profile gives up its cache, cookies and visited links at once; its other data
    // (local storage, IndexedDB, service workers, ...) has no removal call here, so pages made
    // from now on get a fresh profile that holds none of it. Pages already open keep theirs, and
    // the old profile goes with the last of them.
    void clearWebsiteData() override {
        m_profile->clearHttpCache();
        m_profile->cookieStore()->deleteAllCookies();
        m_profile->clearAllVisitedLinks();
        Settings fresh = m_settings;
        fresh.offTheRecord = true;
        m_profile = makeProfile(fresh);
    }

private:
    Settings m_settings;
    SharedProfile m_profile;
};

} // namespace

extern "C" Q_DECL_EXPORT Engine *brevan_web_engine_start(const Settings &settings) {
    // The profile belongs to the application and goes with it.
    static WebEngineImpl *engine = new WebEngineImpl(settings);
    return engine;
}
