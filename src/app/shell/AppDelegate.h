#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

namespace ui {
class Window;
}

// The application's delegate: the launch sequence, re-rooting and the system's hand-overs.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    static AppDelegate *shared();

    ui::Window *window() const { return m_window; }

    bool didFinishLaunchingWithOptions(const QVariantMap &launchOptions = {});
    void reloadApp();
    void initNetworkRequest();
    void initRootViewController();

    void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &deviceToken);
    void didFailToRegisterForRemoteNotificationsWithError(const QString &error);
    void didReceiveRemoteNotification(const QVariantMap &payload);
    bool openURL(const QUrl &url);

    // The interface language for a first launch: "zh-Hans" when the first preferred language is
    // Simplified Chinese of any region, else "en".
    static QString defaultLanguage(const QStringList &preferredLanguages);

private:
    void saveLanguageFlag();

    ui::Window *m_window = nullptr;
    bool m_languageFlagUnsaved = false;
};
