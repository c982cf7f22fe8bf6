/*
 * Loads the web engine from a shared library the first time a page is wanted and keeps that one
 * engine for the process. The flags and the engine pointer are shared by the static methods, so
 * setOffTheRecord() and setDisabled() have to come before the first createPage().
 */
#include "platform/ui/WebEngine.h"

#include "platform/foundation/AppPaths.h"
#include "platform/ui/UiLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

namespace ui {
namespace {

webengine::Engine *g_engine = nullptr;
bool g_triedToStart = false;
bool g_offTheRecord = false;
bool g_disabled = false;

QString storageDir() {
    return platform::AppPaths::dataDir() + QStringLiteral("/WebData");
}

QString cacheDir() {
    return platform::AppPaths::cachesDir() + QStringLiteral("/WebEngine");
}

// Beside the program first (an installed app), else where the build put it.
QStringList modulePaths() {
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/libbrevan_web_engine.so"),
            QStringLiteral(BREVAN_WEB_ENGINE_MODULE)};
}

webengine::Engine *engine() {
    if (g_engine || g_triedToStart || g_disabled)
        return g_engine;
    // Set before the search, so that after a failure later calls get null at once instead of
    // searching again.
    g_triedToStart = true;
    Q_ASSERT(QCoreApplication::instance());
    for (const QString &path : modulePaths()) {
        if (!QFile::exists(path))
            continue;
        QLibrary module(path);
        // The engine stays loaded for the life of the process.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        // resolve() loads the library, so the hint has to be set first.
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

// Null when the engine is disabled or could not be started, so callers must check the result.
webengine::Page *WebEngine::createPage(QWidget *parent, webengine::PageEvents events) {
    webengine::Engine *running = engine();
    return running ? running->createPage(parent, std::move(events)) : nullptr;
}

void WebEngine::setOffTheRecord(bool offTheRecord) {
    Q_ASSERT(!g_engine);
    g_offTheRecord = offTheRecord;
}

// While disabled no attempt is recorded, so the engine can still start once this is cleared.
void WebEngine::setDisabled(bool disabled) {
    Q_ASSERT(!g_engine);
    g_disabled = disabled;
}

bool WebEngine::isStarted() {
    return g_engine != nullptr;
}

void WebEngine::clearWebsiteDataStore() {
    if (g_engine) {
        g_engine->clearWebsiteData();
        return;
    }
    // Without a running engine the files are removed directly; the pattern also takes names such
    // as Cookies-journal.
    QDir(cacheDir()).removeRecursively();
    const QDir storage(storageDir());
    for (const QString &name : storage.entryList({QStringLiteral("Cookies*")}, QDir::Files))
        QFile::remove(storage.filePath(name));
}

} // namespace ui
