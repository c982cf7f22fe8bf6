/*
 * Tunes glibc's heap and trims it once calls to releaseFreeSoon have paused; with another C
 * library both heap calls compile to nothing.
 */
#include "platform/foundation/Allocator.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {
constexpr int kSettleMs = 1000;
constexpr int kMapThresholdBytes = 128 * 1024;

void releaseFree() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
} // namespace

void Allocator::configure() {
#if defined(__GLIBC__)
    // Setting the threshold at all also switches off glibc's own adjustment of it.
    mallopt(M_MMAP_THRESHOLD, kMapThresholdBytes);
#endif
}

void Allocator::releaseFreeSoon() {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    // One timer, owned by the application object, restarted by each call.
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(app);
        timer->setSingleShot(true);
        timer->setInterval(kSettleMs);
        QObject::connect(timer, &QTimer::timeout, &releaseFree);
    }
    // Restarts a running timer: calls at 0 and 600 ms give one trim, at 1600 ms.
    timer->start();
}

} // namespace platform
