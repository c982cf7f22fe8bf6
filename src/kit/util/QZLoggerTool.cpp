/*
 * Writes log lines whose level reaches a minimum shared by the whole process.
 */
#include "kit/util/QZLoggerTool.h"

#include "kit/util/KitUtilLog.h"

namespace {
qint32 s_minimumLevel = 0;
const char *const kLetters[] = {"D", "I", "W", "E", ""};
} // namespace

void QZLoggerTool::setLogLevel(qint32 level) {
    s_minimumLevel = level >= 0 && level <= 3 ? level : kSilent;
}

qint32 QZLoggerTool::logLevel() {
    return s_minimumLevel;
}

void QZLoggerTool::logLevel(qint32 level, const QString &, const QString &function, quint64 line,
                            const QString &log) {
    // A negative level turns into a huge unsigned number, -1 into 4294967295, so one comparison
    // rejects both ends and keeps the index inside kLetters.
    const quint32 asUnsigned = quint32(level);
    if (asUnsigned > quint32(kSilent) || level < s_minimumLevel)
        return;
    qCInfo(lcKitUtil).noquote() << QStringLiteral("[%1]%2(Line:%3): %4")
                                       .arg(QLatin1String(kLetters[asUnsigned]), function)
                                       .arg(line)
                                       .arg(log);
}
