#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariantMap>
#include <functional>

// Connects the app to the push service: permission, registration, and the binding of the device
// to the alias "Tovrel_<uid>" when a token arrives while a user is signed in. Notifications carry
// nothing the app reads; each one only clears the badge. Main thread only.
class PushServerManager : public QObject {
    Q_OBJECT
public:
    static PushServerManager &shared();

    // Launch options key of the notification that launched the app.
    static inline const QString kLaunchRemoteNotificationKey = QStringLiteral("remoteNotification");
    static constexpr int kBindTypeAccount = 1;

    void registerPushServer(const QVariantMap &launchOptions);
    void registerPushNotification();
    void setPushDeviceToken(const QByteArray &token);
    void bindTokenToAccount();
    void remoteNotificationHandle(const QVariantMap &payload);
    // The user tapped a notification.
    void didReceiveNotificationResponse(const QVariantMap &payload,
                                        const std::function<void()> &completionHandler);
    // A notification arrived in front; it is not shown (presentation options 0).
    void willPresentNotification(const QVariantMap &payload,
                                 const std::function<void(int options)> &completionHandler);
    void launchCompletedHandle();

    QVariantMap userInfo() const { return m_userInfo; }
    QByteArray deveiceToken() const { return m_deveiceToken; }
    bool isLaunchedByNotification() const { return m_isLaunchedByNotification; }

private:
    PushServerManager() = default;

    QVariantMap m_userInfo;
    QByteArray m_deveiceToken;
    bool m_isLaunchedByNotification = false;
};
