#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <functional>

namespace platform {

// Stand-in for the outside push service, which cannot exist here: it records what the app asks
// (start, launch report, alias bindings, token registrations, the badge), writes it to the debug
// log (never the access key) and delivers a device token shortly after start. Main thread only.
class PushClient : public QObject {
    Q_OBJECT
public:
    // The notification permission as the system settings hold it.
    enum class Permission { NotDetermined, Denied, Granted };

    struct Binding {
        QString identifier;
        int type = 0;
        bool operator==(const Binding &) const = default;
    };

    static PushClient &shared();

    // Starts with the service's access id and key; deviceTokenDelivered follows after
    // kTokenDelayMs.
    void start(const QString &accessId, const QString &accessKey);
    void handleLaunching(const QVariantMap &launchOptions);
    // Asks the user for the notification permission, answered on the next turn: the stand-in
    // grants it when undecided, else answers what the user decided before.
    void requestAuthorization(std::function<void(bool granted)> done);
    Permission permission() const { return m_permission; }
    // What the user sets in the system settings (tests and demos).
    void setPermission(Permission permission) { m_permission = permission; }
    void registerForRemoteNotifications();
    void bindWithIdentifier(const QString &identifier, int type);
    void registerDeviceToken(const QByteArray &token);
    void setBadgeNumber(int number);

    // What was asked, for tests.
    QString accessId() const { return m_accessId; }
    bool isStarted() const { return m_started; }
    int badgeNumber() const { return m_badge; }
    int launchReports() const { return m_launchReports; }
    int remoteRegistrations() const { return m_remoteRegistrations; }
    QList<Binding> bindings() const { return m_bindings; }
    QList<QByteArray> registeredTokens() const { return m_tokens; }
    void clearRecords();

    static constexpr int kTokenDelayMs = 50;

Q_SIGNALS:
    void deviceTokenDelivered(const QByteArray &token);

private:
    PushClient() = default;

    QString m_accessId;
    bool m_started = false;
    int m_badge = 0;
    Permission m_permission = Permission::NotDetermined;
    int m_launchReports = 0;
    int m_remoteRegistrations = 0;
    QList<Binding> m_bindings;
    QList<QByteArray> m_tokens;
};

} // namespace platform
