#include "app/shell/StartupTrace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

constexpr char kVariable[] = "BREVAN_TRACE_STARTUP";
constexpr char kMapsVariable[] = "BREVAN_TRACE_STARTUP_MAPS";
// Field 22 of /proc/self/stat: the start time in clock ticks since boot.
constexpr int kStartTimeField = 22;

enum class Mode { Off, Trace, TraceAndExit };

Mode mode() {
    const QByteArray value = qgetenv(kVariable);
    if (value.isEmpty())
        return Mode::Off;
    return value == "exit" ? Mode::TraceAndExit : Mode::Trace;
}

qint64 bootTimeNowMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The process's start in milliseconds since boot, or -1 when /proc cannot tell.
qint64 processStartMs() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces; the fields are counted after its closing parenthesis.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    const int index = kStartTimeField - 3; // fields 1 (pid) and 2 (comm) come before
    bool ok = false;
    const qint64 ticks = fields.value(index).toLongLong(&ok);
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (!ok || perSecond <= 0)
        return -1;
    return ticks * 1000 / perSecond;
}

void writeLine(const char *event) {
    std::fprintf(stderr, "brevan-startup %s %lld ms\n", event,
                 static_cast<long long>(StartupTrace::msSinceProcessStart()));
    std::fflush(stderr);
}

// Writes the first-frame line after a shown top-level widget has drawn its first frame (one
// covered by opaque views gets no paint of its own, but the frame's update request).
class FirstFrameWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::UpdateRequest && !m_seen) {
            const auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->isWindow() && widget->isVisible()) {
                m_seen = true;
                QTimer::singleShot(0, this, [this] {
                    writeLine("first-frame");
                    QCoreApplication::instance()->removeEventFilter(this);
                    deleteLater();
                });
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

bool g_homeFilled = false;

void copyMemoryMap() {
    const QString target = qEnvironmentVariable(kMapsVariable);
    if (target.isEmpty())
        return;
    QFile maps(QStringLiteral("/proc/self/maps"));
    QFile out(target);
    if (!maps.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "brevan-startup cannot copy the memory map\n");
        return;
    }
    out.write(maps.readAll()); // a file of /proc: its size is known only by reading it
}

} // namespace

void StartupTrace::install() {
    if (mode() == Mode::Off || !QCoreApplication::instance())
        return;
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new FirstFrameWatch(app));
}

void StartupTrace::markHomeFilled() {
    const Mode current = mode();
    if (current == Mode::Off || g_homeFilled)
        return;
    g_homeFilled = true;
    writeLine("home-filled");
    copyMemoryMap();
    if (current == Mode::TraceAndExit)
        QCoreApplication::exit(0);
}

qint64 StartupTrace::msSinceProcessStart() {
    static const qint64 start = processStartMs();
    return start < 0 ? -1 : bootTimeNowMs() - start;
}
