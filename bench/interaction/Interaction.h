#pragma once

// What the interaction benchmark's three programs share: the taps in the order they are made,
// how a program taps, waits and reads its own memory, and the lines a tapping program writes.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPoint>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace interaction {

// Each tap, in the order both programs make them: the web pages first, so that what the first
// one adds to the process is measured from the home screen with nothing else opened before.
inline const QStringList kSteps{
    QStringLiteral("web-page-1"),        QStringLiteral("web-page-2"),
    QStringLiteral("home-category"),     QStringLiteral("special-zone"),
    QStringLiteral("exhibition-detail"), QStringLiteral("map"),
    QStringLiteral("card-tab"),          QStringLiteral("settings"),
};

inline const QString kFirstPage = QStringLiteral("web-page-1");

inline bool isWebStep(const QString &step) {
    return step.startsWith(QLatin1String("web-page"));
}

inline void waitMs(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

inline bool waitUntil(const std::function<bool()> &done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// A finger's tap at the centre of the widget, through the window system's input path.
inline void tap(QWidget *target) {
    QWidget *top = target->window();
    QWindow *window = top->windowHandle();
    const QPoint at = target->mapTo(top, target->rect().center());
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at, 30);
}

struct Status {
    long rssKb = 0;
    long anonKb = 0;
    long threads = 0;
};

inline Status readStatus() {
    Status status;
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return status;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "VmRSS:")
            status.rssKb = parts[1].toLong();
        else if (parts[0] == "RssAnon:")
            status.anonKb = parts[1].toLong();
        else if (parts[0] == "Threads:")
            status.threads = parts[1].toLong();
    }
    return status;
}

// The lines on standard output that the driver reads.
inline void say(const QString &line) {
    std::fprintf(stdout, "%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

inline void sayTap(const QString &step, double firstFrameMs, double contentReadyMs) {
    say(QStringLiteral("tap %1 %2 %3").arg(step).arg(firstFrameMs).arg(contentReadyMs));
}

// The process at its home screen, once the web engine's libraries are loaded, and with the
// first web page shown.
inline void sayMemory(const Status &home, const Status &libraries, const Status &page) {
    QStringList fields{QStringLiteral("memory")};
    for (const Status *status : {&home, &libraries, &page}) {
        fields << QString::number(status->rssKb) << QString::number(status->anonKb)
               << QString::number(status->threads);
    }
    say(fields.join(u' '));
}

} // namespace interaction
