/*
 * Stores, reads and deletes secrets through QtKeychain without letting jobs for one item overlap.
 * Public calls become requests in a shared queue on the main thread; it keeps one lane per service
 * and key, runs the head of each lane, and starts the next request when the head ends. Completion
 * always arrives through the event loop, so the blocking calls spin a local loop that a finished
 * job quits, with a timer as the other way out. Other timers and slots can run during such a wait,
 * so callers must allow for re-entry.
 */
#include "platform/foundation/Keychain.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/FoundationLog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <qt6keychain/keychain.h>

namespace platform {

namespace {

using Status = Keychain::Status;

constexpr auto kSecretService = "org.freedesktop.secrets";
// Applies to each of the two probe calls, so starting a job can hold the main thread for about two
// seconds at worst.
constexpr int kBusProbeTimeoutMs = 1000;

enum class Kind { Read, Write, Remove };

struct Request {
    Kind kind;
    QString service;
    QString key;
    QString value;
    std::function<void(Status, const QString &)> done;
};

Status statusOf(QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoError:
        return Status::Ok;
    case QKeychain::EntryNotFound:
        return Status::NotFound;
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return Status::Unavailable;
    // There is no default label, so a compiler that checks switches can point out a new
    // enumerator; at run time an unlisted value ends as Error.
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::OtherError:
        break;
    }
    return Status::Error;
}

const char *nameOf(Kind kind) {
    switch (kind) {
    case Kind::Read:
        return "read";
    case Kind::Write:
        return "write";
    case Kind::Remove:
        break;
    }
    return "remove";
}

// Understands both reply shapes used below: NameHasOwner answers with a bool, ListActivatableNames
// with a list that is searched for the Secret Service. A failed or late call counts as no.
bool busCallSaysYes(const QDBusConnection &bus, const QString &method, const QVariantList &args) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), method);
    call.setArguments(args);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kBusProbeTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    const QVariant answer = reply.arguments().constFirst();
    if (answer.typeId() == QMetaType::Bool)
        return answer.toBool();
    return answer.toStringList().contains(QLatin1String(kSecretService));
}

// Without this probe a missing session bus or Secret Service surfaces from the backend as an
// unspecific error, or only after a long D-Bus timeout.
bool secretServiceReachable() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // A service that is not running but can be activated is enough, since D-Bus starts it on the
    // first message. The list is requested just when the name has no owner.
    return busCallSaysYes(bus, QStringLiteral("NameHasOwner"), {QLatin1String(kSecretService)}) ||
           busCallSaysYes(bus, QStringLiteral("ListActivatableNames"), {});
}

// Serialises the jobs of each (service, key) pair; parented to the application object.
class JobQueue : public QObject {
public:
    using QObject::QObject;

    static JobQueue &shared() {
        // The queue dies with the application object, its parent. The QPointer then turns null,
        // and a later application object gets a fresh queue instead of a dangling pointer.
        static QPointer<JobQueue> instance;
        Q_ASSERT(QCoreApplication::instance());
        Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
        if (!instance)
            instance = new JobQueue(QCoreApplication::instance());
        return *instance;
    }

    void enqueue(Request request) {
        // The newline keeps service and key apart, so "a" with "bc" and "ab" with "c" do not share
        // a lane.
        const QString lane = request.service + QLatin1Char('\n') + request.key;
        auto &queue = m_lanes[lane];
        queue.push_back(std::move(request));
        ++m_pending;
        // A size of one means the lane was empty. Otherwise a job is running there and finish()
        // starts this request in its turn: a read asked after a write of the same key starts once
        // the write has ended.
        if (queue.size() == 1)
            startHead(lane);
    }

    bool idle() const { return m_pending == 0; }

    // Quits the loop as soon as no job is pending.
    void notifyWhenIdle(QEventLoop *loop) { m_idleWaiters.push_back(loop); }

private:
    // The request stays at the front of its lane while its job runs and is popped in finish();
    // that is how enqueue() sees that the lane is busy.
    void startHead(const QString &lane) {
        const Request &request = m_lanes[lane].front();
        if (!secretServiceReachable()) {
            qCInfo(lcFoundation) << "keychain" << nameOf(request.kind) << request.key
                                 << ": no Secret Service on the session bus";
            // Completed on the next turn, like every other job, never inside the caller.
            QMetaObject::invokeMethod(
                this, [this, lane] { finish(lane, Status::Unavailable, {}); },
                Qt::QueuedConnection);
            return;
        }
        QKeychain::Job *job = nullptr;
        switch (request.kind) {
        case Kind::Read:
            job = new QKeychain::ReadPasswordJob(request.service, this);
            break;
        case Kind::Write: {
            auto *write = new QKeychain::WritePasswordJob(request.service, this);
            write->setTextData(request.value);
            job = write;
            break;
        }
        case Kind::Remove:
            job = new QKeychain::DeletePasswordJob(request.service, this);
            break;
        }
        job->setKey(request.key);
        // The queued handler below still reads the job's error, key and text after the job has
        // finished, so the job must not delete itself; the handler does that with deleteLater().
        job->setAutoDelete(false);
        job->setInsecureFallback(false); // never keep a secret in a plain settings file
        // Queued, so a job that fails inside start() still completes after its caller returns.
        connect(
            job, &QKeychain::Job::finished, this,
            [this, lane, job] {
                const Status status = statusOf(job->error());
                if (status == Status::Error || status == Status::Unavailable)
                    qCWarning(lcFoundation)
                        << "keychain job for" << job->key() << "failed:" << job->errorString();
                QString value;
                if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(job);
                    read && status == Status::Ok)
                    value = read->textData();
                job->deleteLater();
                finish(lane, status, value);
            },
            Qt::QueuedConnection);
        job->start();
    }

    void finish(const QString &lane, Status status, const QString &value) {
        auto found = m_lanes.find(lane);
        Q_ASSERT(found != m_lanes.end() && !found->second.empty());
        // Taken out of the lane first, because the lane may be erased, or changed by a callback
        // that enqueues again, before the request is done with.
        Request request = std::move(found->second.front());
        found->second.pop_front();
        qCDebug(lcFoundation) << "keychain" << nameOf(request.kind) << request.key << "ended with"
                              << int(status);
        if (found->second.empty())
            m_lanes.erase(found);
        else
            startHead(lane);
        // Lowered before the callback and tested after it: a callback that enqueues another job
        // raises the count again, so waiters are not released until that job has ended too.
        --m_pending;
        if (request.done)
            request.done(status, value);
        if (m_pending == 0) {
            // The list is emptied before quitting the loops. A waiter that timed out has already
            // destroyed its loop, which leaves a null pointer here.
            const auto waiters = std::exchange(m_idleWaiters, {});
            for (const QPointer<QEventLoop> &loop : waiters)
                if (loop)
                    loop->quit();
        }
    }

    std::map<QString, std::deque<Request>> m_lanes;
    std::vector<QPointer<QEventLoop>> m_idleWaiters;
    int m_pending = 0;
};

// Runs the loop until it is quit or the time is up; user input waits meanwhile.
void runLoop(QEventLoop &loop, int timeoutMs) {
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(std::max(timeoutMs, 0));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

Keychain::ReadResult Keychain::readSync(const QString &key, int timeoutMs) {
    // Shared with the callback, which may run after a timeout, when this frame is gone. The job is
    // not cancelled then: it still holds its lane until it ends, and its late value is dropped.
    auto result = std::make_shared<std::optional<ReadResult>>();
    QEventLoop loop;
    QPointer<QEventLoop> guard(&loop);
    JobQueue::shared().enqueue(
        {Kind::Read, serviceName(), key, {}, [result, guard](Status status, const QString &value) {
             *result = ReadResult{status, value};
             if (guard)
                 guard->quit();
         }});
    if (!*result)
        runLoop(loop, timeoutMs);
    if (!*result) {
        qCWarning(lcFoundation) << "keychain read of" << key << "timed out after" << timeoutMs
                                << "ms";
        return {Status::Unavailable, {}};
    }
    return **result;
}

void Keychain::write(const QString &key, const QString &value, std::function<void(Status)> done) {
    JobQueue::shared().enqueue({Kind::Write, serviceName(), key, value,
                                [done = std::move(done)](Status status, const QString &) {
                                    if (done)
                                        done(status);
                                }});
}

void Keychain::remove(const QString &key, std::function<void(Status)> done) {
    JobQueue::shared().enqueue({Kind::Remove,
                                serviceName(),
                                key,
                                {},
                                [done = std::move(done)](Status status, const QString &) {
                                    if (done)
                                        done(status);
                                }});
}

bool Keychain::waitForPending(int timeoutMs) {
    JobQueue &queue = JobQueue::shared();
    if (queue.idle())
        return true;
    QEventLoop loop;
    queue.notifyWhenIdle(&loop);
    runLoop(loop, timeoutMs);
    // The loop ends the same way on idle and on timeout, so the count is asked again to tell which
    // it was.
    return queue.idle();
}

QString Keychain::serviceName() {
    // The folder's path is hashed as text, so another path means another service name, under which
    // earlier items are not found. The first 16 hex digits keep 64 bits of the digest.
    const QByteArray digest =
        QCryptographicHash::hash(AppPaths::dataDir().toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("Brevan-") + QString::fromLatin1(digest.toHex().left(16));
}

} // namespace platform
