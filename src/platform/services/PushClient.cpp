/*
 * Keeps an in-memory record of push requests and answers two of them later through MainQueue:
 * start leads to deviceTokenDelivered, and requestAuthorization to its callback. The token
 * delivered is not recorded by itself; it enters the list only when a caller passes it to
 * registerDeviceToken.
 */
#include "platform/services/PushClient.h"

#include "platform/foundation/MainQueue.h"
#include "platform/services/ServicesLog.h"

#include <QRandomGenerator>

namespace platform {

namespace {

// Must stay a multiple of 4: the token is filled in 32-bit words, here 32 / 4 = 8, and leftover
// bytes would stay uninitialised.
constexpr int kTokenBytes = 32;

// One device token for the life of the process, as the platform would hand out.
QByteArray deviceToken() {
    static const QByteArray token = [] {
        QByteArray bytes(kTokenBytes, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                              kTokenBytes / int(sizeof(quint32)));
        return bytes;
    }();
    return token;
}

} // namespace

PushClient &PushClient::shared() {
    static PushClient *client = new PushClient; // lives for the process, like the platform's
    return *client;
}

void PushClient::start(const QString &accessId, const QString &accessKey) {
    m_accessId = accessId;
    m_started = !accessId.isEmpty() && !accessKey.isEmpty();
    qCDebug(lcServices) << "push: started with access id" << accessId;
    // Dividing by 1000.0 keeps the fraction, so 50 ms becomes 0.05 s rather than 0. Repeated
    // starts deliver the same token again.
    MainQueue::after(kTokenDelayMs / 1000.0, this,
                     [this] { Q_EMIT deviceTokenDelivered(deviceToken()); });
}

void PushClient::handleLaunching(const QVariantMap &launchOptions) {
    ++m_launchReports;
    qCDebug(lcServices) << "push: launch report with" << launchOptions.size() << "options";
}

void PushClient::requestAuthorization(std::function<void(bool granted)> done) {
    qCDebug(lcServices) << "push: authorisation asked (badge, sound, alert)";
    // The permission is read when the queued call runs, so a setPermission made in between counts.
    // Denied stays denied and answers false; an undecided permission becomes granted even without
    // a callback.
    MainQueue::async(this, [this, done = std::move(done)] {
        if (m_permission == Permission::NotDetermined)
            m_permission = Permission::Granted;
        if (done)
            done(m_permission == Permission::Granted);
    });
}

void PushClient::registerForRemoteNotifications() {
    ++m_remoteRegistrations;
    qCDebug(lcServices) << "push: registered for remote notifications";
}

void PushClient::bindWithIdentifier(const QString &identifier, int type) {
    m_bindings.append({identifier, type});
    qCDebug(lcServices) << "push: bound" << identifier << "type" << type;
}

void PushClient::registerDeviceToken(const QByteArray &token) {
    m_tokens.append(token);
    qCDebug(lcServices) << "push: device token registered," << token.size() << "bytes";
}

void PushClient::setBadgeNumber(int number) {
    m_badge = number;
    qCDebug(lcServices) << "push: badge" << number;
}

// Resets the fields only: a token delivery already queued by start is not withdrawn, and the
// process keeps its token.
void PushClient::clearRecords() {
    m_accessId.clear();
    m_started = false;
    m_badge = 0;
    m_permission = Permission::NotDetermined;
    m_launchReports = 0;
    m_remoteRegistrations = 0;
    m_bindings.clear();
    m_tokens.clear();
}

} // namespace platform
