#include "platform/foundation/MainQueue.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <limits>

namespace platform {

namespace {

QObject *receiver(QObject *context) {
    Q_ASSERT(QCoreApplication::instance());
    return context ? context : QCoreApplication::instance();
}

std::chrono::milliseconds delayOf(double seconds) {
    // NaN and negative delays run at once; huge ones are capped at what a timer can hold.
    if (!(seconds > 0))
        return std::chrono::milliseconds(0);
    const double ms =
        std::min(std::ceil(seconds * 1000.0), double(std::numeric_limits<int>::max()));
    return std::chrono::milliseconds(qint64(ms));
}

} // namespace

void MainQueue::after(double seconds, QObject *context, std::function<void()> fn) {
    if (!fn)
        return;
    QTimer::singleShot(delayOf(seconds), receiver(context), std::move(fn));
}

void MainQueue::async(QObject *context, std::function<void()> fn) {
    if (!fn)
        return;
    QMetaObject::invokeMethod(receiver(context), std::move(fn), Qt::QueuedConnection);
}

} // namespace platform
