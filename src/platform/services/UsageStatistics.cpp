#include "platform/services/UsageStatistics.h"

#include "platform/foundation/AppPaths.h"
#include "platform/services/ServicesLog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {
namespace {

bool g_debugOutput = false;

// The file is kept at about this size: a full one becomes the one before (replacing that), so
// the newest events stay.
constexpr qint64 kMaxFileBytes = 512 * 1024;

void append(const QJsonObject &event) {
    QJsonObject line = event;
    line.insert("time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    const QString path = UsageStatistics::eventsFilePath();
    if (QFileInfo(path).size() >= kMaxFileBytes) {
        const QString previous = UsageStatistics::previousEventsFilePath();
        QFile::remove(previous);
        if (!QFile::rename(path, previous))
            QFile::remove(path);
    }
    QFile file(path);
    if (file.open(QIODevice::Append | QIODevice::WriteOnly))
        file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    if (g_debugOutput)
        qCDebug(lcServices).noquote()
            << "statistics:" << QJsonDocument(line).toJson(QJsonDocument::Compact);
}

} // namespace

QString UsageStatistics::eventsFilePath() {
    return AppPaths::dataDir() + QStringLiteral("/statistics.jsonl");
}

QString UsageStatistics::previousEventsFilePath() {
    return AppPaths::dataDir() + QStringLiteral("/statistics.1.jsonl");
}

void UsageStatistics::start(const QString &appKey, bool debugOutput) {
    g_debugOutput = debugOutput;
    // The key identifies the app to the service; it is no secret but has no place in the file.
    append({{"event", "start"}, {"hasAppKey", !appKey.isEmpty()}});
}

void UsageStatistics::pageStart(const QString &pageName) {
    append({{"event", "pageStart"}, {"page", pageName}});
}

void UsageStatistics::pageEnd(const QString &pageName) {
    append({{"event", "pageEnd"}, {"page", pageName}});
}

} // namespace platform
