/*
 * Starts the push client, ties the device to the signed-in user and clears the badge when
 * notifications are handled. An arriving token is stored, then bindTokenToAccount asks the server
 * for the user's uid, and the reply binds the alias and registers the token. A notification that
 * launched the app is held from registerPushServer until launchCompletedHandle.
 */
#include "app/shell/PushServerManager.h"

#include "BuildSettings.h"
#include "app/session/AccountManager.h"
#include "app/session/MorePersonalResp.h"
#include "app/shell/ShellLog.h"
#include "kit/net/SessionRequest.h"
#include "platform/services/PushClient.h"

namespace {
const QString kUserViewPath = QStringLiteral("usermember/user-api/view");
} // namespace

PushServerManager &PushServerManager::shared() {
    static PushServerManager *manager = new PushServerManager; // lives for the process
    return *manager;
}

void PushServerManager::registerPushServer(const QVariantMap &launchOptions) {
    platform::PushClient &client = platform::PushClient::shared();
    registerPushNotification();
    client.start(QString::fromUtf8(build::kPushAccessId), QString::fromUtf8(build::kPushAccessKey));
    client.handleLaunching(launchOptions);
    const auto it = launchOptions.constFind(kLaunchRemoteNotificationKey);
    // The key's presence counts, not its content: an empty payload still marks the launch as
    // coming from a notification.
    if (it != launchOptions.constEnd()) {
        m_userInfo = it->toMap();
        m_isLaunchedByNotification = true;
    }
}

void PushServerManager::registerPushNotification() {
    platform::PushClient &client = platform::PushClient::shared();
    client.requestAuthorization([](bool granted) {
        if (!granted)
            qCInfo(lcShell) << "用户不允许消息推送";
    });
    // Does not wait for the permission answer; a refusal is just logged.
    client.registerForRemoteNotifications();
}

void PushServerManager::setPushDeviceToken(const QByteArray &token) {
    m_deveiceToken = token;
    bindTokenToAccount();
}

void PushServerManager::bindTokenToAccount() {
    // A token may arrive before sign-in. It then stays in m_deveiceToken, and calling this method
    // again after sign-in sends it.
    if (AccountManager::shared().account().accessToken.isEmpty() || m_deveiceToken.isEmpty())
        return;
    // The copy makes the reply register the token this request was made for, even if a newer one
    // is stored meanwhile.
    const QByteArray token = m_deveiceToken;
    SessionRequest::postWithParam<MorePersonalResp>(
        BaseParam{}, kUserViewPath,
        [token](const std::optional<QZError> &, const std::optional<MorePersonalResp> &response) {
            // A reply without a uid would bind the bare prefix; treat it as a failure.
            if (!response || !response->success || response->data.uid.isEmpty()) {
                qCWarning(lcShell) << "获取用户ID失败";
                return;
            }
            platform::PushClient &client = platform::PushClient::shared();
            // A uid of 42 gives the alias "Tovrel_42".
            client.bindWithIdentifier(QStringLiteral("Tovrel_%1").arg(response->data.uid),
                                      kBindTypeAccount);
            client.registerDeviceToken(token);
        },
        this);
}

void PushServerManager::remoteNotificationHandle(const QVariantMap &) {
    platform::PushClient::shared().setBadgeNumber(0);
}

void PushServerManager::didReceiveNotificationResponse(
    const QVariantMap &payload, const std::function<void()> &completionHandler) {
    qCDebug(lcShell) << Q_FUNC_INFO;
    remoteNotificationHandle(payload);
    // An empty handler is allowed; a given one runs after the badge is cleared.
    if (completionHandler)
        completionHandler();
}

void PushServerManager::willPresentNotification(
    const QVariantMap &payload, const std::function<void(int options)> &completionHandler) {
    qCDebug(lcShell) << Q_FUNC_INFO;
    remoteNotificationHandle(payload);
    if (completionHandler)
        completionHandler(0);
}

// Clearing the flag makes a second call do nothing, and userInfo() is empty from then on.
void PushServerManager::launchCompletedHandle() {
    if (!m_isLaunchedByNotification)
        return;
    remoteNotificationHandle(m_userInfo);
    m_userInfo.clear();
    m_isLaunchedByNotification = false;
}
