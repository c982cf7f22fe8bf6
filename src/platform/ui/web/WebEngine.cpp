#include "platform/ui/web/WebEngine.h"

#include "platform/foundation/AppPaths.h"
#include "platform/ui/core/UiLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTimer>

#include <cstdio>

namespace ui {
namespace {

webengine::Engine *g_engine = nullptr;
bool g_triedToStart = false;
bool g_offTheRecord = false;
bool g_disabled = false;
bool g_startsAhead = false;
bool g_aheadScheduled = false;
// Long enough for the first screen's pictures and late answers to have come.
constexpr int kStartAheadDelayMs = 1500;

QString storageDir() {
    return platform::AppPaths::dataDir() + QStringLiteral("/WebData");
}

QString cacheDir() {
    return platform::AppPaths::cachesDir() + QStringLiteral("/WebEngine");
}

// Left by a clearing while the engine ran: its files go before the engine starts again.
QString clearMarkerPath() {
    return platform::AppPaths::dataDir() + QStringLiteral("/WebData.cleared");
}

// Every kind of website data the profile keeps: cookies, local and session storage, IndexedDB,
// service workers, caches.
void removeStoredData() {
    QDir(cacheDir()).removeRecursively();
    QDir(storageDir()).removeRecursively();
    QFile::remove(clearMarkerPath());
}

// Beside the program first (an installed app), else where the build put it.
QStringList modulePaths() {
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/libbrevan_web_engine.so"),
            QStringLiteral(BREVAN_WEB_ENGINE_MODULE)};
}

// With the GL integrations off the platform warns, as the application is made, that it cannot
// make the shared GL context: that is the intent, so the notice is dropped.
QtMessageHandler g_nextHandler = nullptr;

void dropNoGlNotice(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg &&
        (message == QLatin1String("This plugin does not support createPlatformOpenGLContext!") ||
         message.startsWith(QLatin1String("QXcbIntegration: Cannot create platform OpenGL"))))
        return;
    if (g_nextHandler) {
        g_nextHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
    std::fflush(stderr);
}

webengine::Engine *engine() {
    if (g_engine || g_triedToStart || g_disabled)
        return g_engine;
    g_triedToStart = true;
    Q_ASSERT(QCoreApplication::instance());
    if (QFile::exists(clearMarkerPath()))
        removeStoredData();
    for (const QString &path : modulePaths()) {
        if (!QFile::exists(path))
            continue;
        QLibrary module(path);
        // The engine stays loaded for the life of the process.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        auto start =
            reinterpret_cast<webengine::EntryFunction>(module.resolve(webengine::kEntryName));
        if (!start) {
            qCWarning(lcUi) << "web engine module unusable:" << module.errorString();
            continue;
        }
        g_engine = start({g_offTheRecord, storageDir(), cacheDir()});
        return g_engine;
    }
    qCWarning(lcUi) << "no web engine module found; web pages stay blank";
    return nullptr;
}

} // namespace

void WebEngine::prepareApplication() {
    Q_ASSERT(!QCoreApplication::instance());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    struct Setting {
        const char *variable;
        const char *value;
    };
    // xcb, and offscreen when a display is reachable; the other platforms here either make no
    // GL context for the application or draw every window with EGL themselves.
    constexpr Setting kNoGl[] = {{"QT_XCB_GL_INTEGRATION", "none"},
                                 {"QT_QPA_OFFSCREEN_NO_GLX", "1"}};
    for (const Setting &setting : kNoGl) {
        if (!qEnvironmentVariableIsSet(setting.variable))
            qputenv(setting.variable, setting.value);
    }
    g_nextHandler = qInstallMessageHandler(dropNoGlNotice);
}

webengine::Page *WebEngine::createPage(QWidget *parent, webengine::PageEvents events) {
    webengine::Engine *running = engine();
    return running ? running->createPage(parent, std::move(events)) : nullptr;
}

void WebEngine::setStartsAhead(bool startsAhead) {
    Q_ASSERT(!g_engine);
    g_startsAhead = startsAhead;
}

void WebEngine::startAheadWhenIdle() {
    if (!g_startsAhead || g_aheadScheduled || g_triedToStart || g_disabled)
        return;
    g_aheadScheduled = true;
    QTimer::singleShot(kStartAheadDelayMs, QCoreApplication::instance(), [] { engine(); });
}

void WebEngine::setOffTheRecord(bool offTheRecord) {
    Q_ASSERT(!g_engine);
    g_offTheRecord = offTheRecord;
}

void WebEngine::setDisabled(bool disabled) {
    Q_ASSERT(!g_engine);
    g_disabled = disabled;
}

bool WebEngine::isStarted() {
    return g_engine != nullptr;
}

void WebEngine::clearWebsiteDataStore() {
    if (!g_engine) {
        removeStoredData();
        return;
    }
    g_engine->clearWebsiteData();
    // What the running engine keeps in its files goes before it starts next time.
    if (!g_offTheRecord) {
        QDir().mkpath(platform::AppPaths::dataDir());
        QFile marker(clearMarkerPath());
        if (!marker.open(QIODevice::WriteOnly))
            qCWarning(lcUi) << "web data left for the next start, no marker:" << marker.fileName();
    }
}

} // namespace ui
