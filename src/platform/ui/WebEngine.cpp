#include "platform/ui/WebEngine.h"

#include "platform/foundation/AppPaths.h"
#include "platform/ui/UiLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <unistd.h>

namespace ui {
namespace {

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

QWebEngineProfile *g_profile = nullptr;
bool g_offTheRecord = false;

QString storageDir() {
    return platform::AppPaths::dataDir() + QStringLiteral("/WebData");
}

QString cacheDir() {
    return platform::AppPaths::cachesDir() + QStringLiteral("/WebEngine");
}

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

QWebEngineProfile *makeProfile() {
    Q_ASSERT(QCoreApplication::instance());
    prepareEnvironment();
    QWebEngineProfile *profile = nullptr;
    if (g_offTheRecord) {
        profile = new QWebEngineProfile(QCoreApplication::instance());
    } else {
        profile =
            new QWebEngineProfile(QString::fromLatin1(kProfileName), QCoreApplication::instance());
        profile->setPersistentStoragePath(storageDir());
        profile->setCachePath(cacheDir());
        profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
    }
    profile->setSpellCheckEnabled(false);
    QWebEngineSettings *settings = profile->settings();
    // Failures reach the screen as events; the engine shows no error page of its own.
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // Every address of an outside scheme (tel:, mailto:, ...) reaches the view's navigation
    // decider, which never lets the engine hand it to the desktop itself.
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    qCInfo(lcUi) << "web engine started, sandbox" << (geteuid() == 0 ? "off (root)" : "on");
    return profile;
}

} // namespace

QWebEngineProfile *WebEngine::profile() {
    if (!g_profile)
        g_profile = makeProfile();
    return g_profile;
}

void WebEngine::setOffTheRecord(bool offTheRecord) {
    Q_ASSERT(!g_profile);
    g_offTheRecord = offTheRecord;
}

bool WebEngine::isStarted() {
    return g_profile != nullptr;
}

void WebEngine::clearWebsiteDataStore() {
    if (g_profile) {
        g_profile->clearHttpCache();
        g_profile->cookieStore()->deleteAllCookies();
        return;
    }
    QDir(cacheDir()).removeRecursively();
    const QDir storage(storageDir());
    for (const QString &name : storage.entryList({QStringLiteral("Cookies*")}, QDir::Files))
        QFile::remove(storage.filePath(name));
}

} // namespace ui
