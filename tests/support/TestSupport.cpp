/*
 * Lets tests wait on asynchronous work without blocking it: the waits keep processing events on
 * the calling thread, so timers, replies and services living there go on running. waitFor and
 * httpGet both build on waitUntil, while pump runs for its plain time, unscaled.
 */
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <memory>

namespace testsupport {
namespace {

// Every wait stretches by BREVAN_TEST_WAIT_SCALE (scripts/test --stress sets it): on a machine
// loaded past its cores the same steps take longer, and what is tested is their order.
int scaled(int timeoutMs) {
    // Read once per process. Unset or non-numeric gives 0, which qMax lifts to 1; a scale of 3
    // turns 5000 ms into 15000.
    static const int factor = qMax(1, qEnvironmentVariableIntValue("BREVAN_TEST_WAIT_SCALE"));
    return timeoutMs * factor;
}

} // namespace

bool waitUntil(const std::function<bool()> &predicate, int timeoutMs) {
    QDeadlineTimer deadline(scaled(timeoutMs));
    while (!predicate()) {
        // One last look, since the predicate may have come true between the loop's check and the
        // expiry.
        if (deadline.hasExpired())
            return predicate();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

::testing::AssertionResult waitFor(const char *what, const std::function<bool()> &predicate,
                                   int timeoutMs) {
    if (waitUntil(predicate, timeoutMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << scaled(timeoutMs) << " ms for: " << what;
}

void pump(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

QByteArray httpGet(const QString &address, int timeoutMs) {
    QNetworkAccessManager manager;
    // Declared after the manager so that it is destroyed first; the manager is the reply's parent
    // and would otherwise delete it too.
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(address))));
    if (!waitUntil([&] { return reply->isFinished(); }, timeoutMs) ||
        reply->error() != QNetworkReply::NoError)
        return {};
    return reply->readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TempHome::TempHome()
    : m_previous(qgetenv("BREVAN_HOME"))
    , m_hadPrevious(qEnvironmentVariableIsSet("BREVAN_HOME")) {
    // The old value is already saved by the initializers, which run before this body.
    qputenv("BREVAN_HOME", m_dir.path().toUtf8());
}

TempHome::~TempHome() {
    if (m_hadPrevious)
        qputenv("BREVAN_HOME", m_previous);
    else
        qunsetenv("BREVAN_HOME");
}

} // namespace testsupport
