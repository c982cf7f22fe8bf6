/*
 * Gathers signs of trouble during a long UI run along two separate paths. A timer calls scan,
 * which ages the window's indeterminate spinners and queues a finding for one that outlasts the
 * limit. A replacement Qt message handler counts warnings and queues the serious ones; it is
 * static and Qt may log from another thread, so its state sits in file globals behind a mutex.
 * Callers empty both queues with the take methods, while the file and memory checks read their
 * data afresh at each call.
 */
#include "SoakWatch.h"

#include "Monkey.h"
#include "app/session/AccountManager.h"
#include "platform/foundation/AppPaths.h"
#include "platform/ui/overlays/Hud.h"
#include "platform/ui/screens/Window.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSettings>

#include <malloc.h>

namespace soak {
namespace {

constexpr int kScanMs = 100;

QMutex g_mutex;
// There is one slot, so only one SoakWatch may live at a time: a second would store handleMessage
// itself here as its predecessor.
QtMessageHandler g_previous = nullptr;
QHash<QString, int> g_warnings;
QStringList g_warningFindings;

// Qt's words for a call on an object already gone or going.
bool isAboutDeletedObject(const QString &message) {
    static const char *const marks[] = {"deleted", "destroyed", "dangling", "being destroyed",
                                        "invalid nullptr parameter"};
    for (const char *mark : marks) {
        if (message.contains(QLatin1String(mark), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

SoakWatch::SoakWatch(ui::Window *window, int spinnerLimitMs)
    : m_window(window)
    , m_limitMs(spinnerLimitMs) {
    m_clock.start();
    g_previous = qInstallMessageHandler(&SoakWatch::handleMessage);
    connect(&m_timer, &QTimer::timeout, this, &SoakWatch::scan);
    m_timer.start(kScanMs);
}

SoakWatch::~SoakWatch() {
    qInstallMessageHandler(g_previous);
}

void SoakWatch::handleMessage(QtMsgType type, const QMessageLogContext &context,
                              const QString &message) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    {
        QMutexLocker lock(&g_mutex);
        // Messages that agree in their first 120 characters share one count. A category other than
        // "default" goes in front, as in "qt.qml: text".
        QString key = message.left(120);
        if (context.category && qstrcmp(context.category, "default") != 0)
            key = QString::fromLatin1(context.category) + QStringLiteral(": ") + key;
        ++g_warnings[key];
        if (type == QtCriticalMsg || type == QtFatalMsg || isAboutDeletedObject(message))
            g_warningFindings << key;
    }
    // Only fatal messages go on to the earlier handler; other warnings are just counted. The
    // lock's scope has closed by now, so that handler runs without g_mutex held.
    if (type == QtFatalMsg && g_previous)
        g_previous(type, context, message);
}

void SoakWatch::scan() {
    if (!m_window)
        return;
    const qint64 now = m_clock.elapsed();
    QHash<ui::Hud *, std::pair<QPointer<ui::Hud>, Seen>> next;
    for (ui::Hud *hud : m_window->findChildren<ui::Hud *>()) {
        if (hud->mode() != ui::Hud::Mode::Indeterminate || hud->isHiding() || !hud->isVisible())
            continue;
        // The key is an address, which a new Hud can reuse after an old one is deleted. The stored
        // QPointer turns null on deletion, so the comparison fails and the newcomer gets its own
        // start time.
        auto it = m_spinners.find(hud);
        std::pair<QPointer<ui::Hud>, Seen> entry =
            it != m_spinners.end() && it->first == hud
                ? *it
                : std::pair{QPointer<ui::Hud>(hud),
                            Seen{now, describeScreen(topScreen(m_window)), false}};
        // With a limit of 5000, a spinner first seen at 1000 is reported at 6001 but not at 6000.
        // The flag keeps later scans from reporting it again.
        if (!entry.second.reported && now - entry.second.since > m_limitMs) {
            entry.second.reported = true;
            m_spinnerFindings << QStringLiteral(
                                     "stuck spinner for %1 ms, shown over %2 (now on %3)")
                                     .arg(now - entry.second.since)
                                     .arg(entry.second.screen, describeScreen(topScreen(m_window)));
        }
        next.insert(hud, entry);
    }
    // Replacing the whole hash forgets spinners that hid, changed mode or died, so one that
    // returns is timed from zero.
    m_spinners = next;
}

bool SoakWatch::spinnerShown() const {
    return !m_spinners.isEmpty();
}

QStringList SoakWatch::takeSpinnerFindings() {
    scan();
    return std::exchange(m_spinnerFindings, {});
}

QStringList SoakWatch::takeWarningFindings() {
    QMutexLocker lock(&g_mutex);
    return std::exchange(g_warningFindings, {});
}

QStringList SoakWatch::warningSummary(int lines) const {
    QMutexLocker lock(&g_mutex);
    QList<std::pair<int, QString>> sorted;
    for (auto it = g_warnings.begin(); it != g_warnings.end(); ++it)
        sorted.append({it.value(), it.key()});
    // Ties fall back to text order, because hash order may differ from run to run.
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QStringList out;
    for (int i = 0; i < sorted.size() && i < lines; ++i)
        out << QStringLiteral("%1  %2").arg(sorted[i].first, 6).arg(sorted[i].second);
    return out;
}

QString SoakWatch::checkFiles() {
    const QString accountPath = AccountManager::shared().accountFilePath();
    QFile account(accountPath);
    if (account.exists()) {
        if (!account.open(QIODevice::ReadOnly))
            return QStringLiteral("the account file cannot be opened");
        const QJsonDocument document = QJsonDocument::fromJson(account.readAll());
        if (!document.isObject() || !document.object().value(u"fields").isObject())
            return QStringLiteral("the account file does not read back");
    }
    const QString defaultsPath =
        platform::AppPaths::dataDir() + QStringLiteral("/UserDefaults.ini");
    if (QFile::exists(defaultsPath)) {
        QSettings defaults(defaultsPath, QSettings::IniFormat);
        if (defaults.status() != QSettings::NoError)
            return QStringLiteral("the user defaults do not read back");
        if (!defaults.contains(QStringLiteral("appLanguage")))
            return QStringLiteral("the user defaults lost the language");
    }
    return {};
}

qint64 SoakWatch::residentBytes(const char *kind) {
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(kind) + ':';
    // The colon in the key makes the name match whole: "Rss" does not pick up the "RssAnon" line.
    // From "RssAnon: 2048 kB" the first word after the key is 2048, giving 2097152 bytes.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace soak
