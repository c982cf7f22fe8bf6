#include "app/shell/AppDelegate.h"

#include "BuildSettings.h"
#include "app/session/AccountManager.h"
#include "app/shell/AfterFirstPaint.h"
#include "app/shell/AppRegistry.h"
#include "app/shell/CustomTabBarController.h"
#include "app/shell/LocalizedText.h"
#include "app/shell/PushServerManager.h"
#include "app/shell/ViewController.h"
#include "kit/net/AliOSSInfoResp.h"
#include "kit/net/QZAliOSSManager.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/ui/HUDToastSink.h"
#include "platform/foundation/Allocator.h"
#include "platform/foundation/DeviceFacts.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/EnvironmentAddress.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlCache.h"
#include "platform/services/MapService.h"
#include "platform/services/PushClient.h"
#include "platform/services/UsageStatistics.h"
#include "platform/ui/core/ToolkitTexts.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/map/MapView.h"
#include "platform/ui/overlays/KeyboardManager.h"
#include "platform/ui/screens/Window.h"

#include "app/shell/ShellLog.h"

namespace {

constexpr qint64 kUrlCacheMemoryBytes = 26214400; // 25 MB
constexpr qint64 kUrlCacheDiskBytes = 104857600;  // 100 MB
AppDelegate *g_delegate = nullptr;

// An address the environment gives, when this build accepts it (https, or loopback http in a
// development build); a refused one is reported once and the build setting stays.
QString environmentAddress(const char *variable) {
    return platform::EnvironmentAddress::value(variable, build::kDevelopmentBuild);
}

QString serviceBaseUrl() {
    const QString fromEnvironment = environmentAddress("BREVAN_BASE_URL");
    return fromEnvironment.isEmpty() ? QString::fromUtf8(build::kBaseUrl) : fromEnvironment;
}

// The map service's host: BREVAN_MAP_SERVICE_URL, else the development service's own
// "map-service" paths when BREVAN_BASE_URL points the app at it, else the build setting.
QString mapServiceUrl() {
    const QString fromEnvironment = environmentAddress("BREVAN_MAP_SERVICE_URL");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString base = environmentAddress("BREVAN_BASE_URL");
    return base.isEmpty() ? QString::fromUtf8(build::kMapServiceUrl)
                          : base + QStringLiteral("/map-service");
}

// The map's tiles: BREVAN_MAP_TILE_URL, else the development service's stand-in tiles when the
// environment points the app at that service, else the build setting.
ui::MapTileSource mapTileSource() {
    ui::MapTileSource source;
    source.urlTemplate = environmentAddress("BREVAN_MAP_TILE_URL");
    if (source.urlTemplate.isEmpty() && (!environmentAddress("BREVAN_MAP_SERVICE_URL").isEmpty() ||
                                         !environmentAddress("BREVAN_BASE_URL").isEmpty()))
        source.urlTemplate =
            mapServiceUrl() + QStringLiteral("/tiles/{z}/{x}/{y}{r}.png?lang={lang}");
    if (source.urlTemplate.isEmpty())
        source.urlTemplate = QString::fromUtf8(build::kMapTileUrl);
    source.attribution = QString::fromUtf8(build::kMapTileAttribution);
    source.minZoom = build::kMapTileMinZoom;
    source.maxZoom = build::kMapTileMaxZoom;
    return source;
}

} // namespace

QString AppDelegate::defaultLanguage(const QStringList &preferredLanguages) {
    const QString first = preferredLanguages.value(0);
    return first.startsWith(QLatin1String("zh-Hans")) ? QStringLiteral("zh-Hans")
                                                      : QStringLiteral("en");
}

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent) {
    g_delegate = this;
}

AppDelegate::~AppDelegate() {
    if (g_delegate == this)
        g_delegate = nullptr;
    delete m_window;
    platform::UserDefaults::writeDeferred();
    saveLanguageFlag();
}

void AppDelegate::saveLanguageFlag() {
    if (std::exchange(m_languageFlagUnsaved, false))
        AccountManager::shared().saveAccount();
}

AppDelegate *AppDelegate::shared() {
    return g_delegate;
}

bool AppDelegate::didFinishLaunchingWithOptions(const QVariantMap &launchOptions) {
    platform::Allocator::configure();
    platform::HttpClient::setReplyLimits(
        {build::kApiReplyMaxBytes, build::kPictureReplyMaxBytes, build::kTileReplyMaxBytes});
    // The tab icons start loading on a worker; the tab bar set up below takes them from there.
    ui::Image::prefetch(CustomTabBarController::tabBarImages());
    // Packages that prepare themselves at load: the keyboard bar on every text field, and the
    // HUD as the place where request failures are shown.
    ui::KeyboardManager::shared().setEnabled(true);
    static HUDToastSink toastSink;
    QZToastSink::install(&toastSink);

    if (!m_window) {
        m_window = new ui::Window;
        m_window->setRootViewController(new ViewController);
    }
    platform::UsageStatistics::start(QString::fromUtf8(build::kStatsAppKey), true);
    // The first launch's choice counts at once; its synced file write runs in the background
    // after the first frame.
    const bool chooseLanguage = !platform::UserDefaults::contains(QStringLiteral("appLanguage"));
    if (chooseLanguage) {
        const QString language = defaultLanguage(platform::DeviceFacts::preferredLanguages());
        platform::UserDefaults::setValueDeferred(QStringLiteral("appLanguage"), language);
        // Content, interface and language screen follow one choice: the requests' language
        // flag starts as English too.
        AccountModel &account = AccountManager::shared().account();
        if (language == u"en" && account.is_en != 1) {
            account.is_en = 1;
            m_languageFlagUnsaved = true;
        }
    }
    QZSessionBridge::install(&AccountManager::shared());
    initNetworkRequest();
    initRootViewController();
    if (AppRegistry::shared().registerThird)
        AppRegistry::shared().registerThird();
    // The platform hands the device token to the delegate, which passes it to the push manager.
    connect(&platform::PushClient::shared(), &platform::PushClient::deviceTokenDelivered, this,
            &AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken, Qt::UniqueConnection);
    PushServerManager::shared().registerPushServer(launchOptions);
    platform::MapService::setApiKey(QString::fromUtf8(build::kMapKey));
    platform::MapService::setServiceUrl(mapServiceUrl());
    ui::MapView::setDefaultTileSource(mapTileSource());
    platform::UrlCache::install(kUrlCacheMemoryBytes, kUrlCacheDiskBytes);
    if (chooseLanguage)
        AfterFirstPaint::run(m_window, [this] {
            platform::UserDefaults::writeDeferredInBackground();
            saveLanguageFlag();
        });
    return true;
}

void AppDelegate::initNetworkRequest() {
    QZNetworkConfig &config = QZNetworkConfig::sharedConfig();
    config.baseUrl = serviceBaseUrl();
    config.debugMode = false;
    QZApiRequest::postWithParam<AliOSSInfoResp>(
        QZNoParam{}, QStringLiteral("base/oss-api/info"),
        [](const std::optional<QZError> &, const std::optional<AliOSSInfoResp> &reply) {
            if (reply && reply->success)
                QZAliOSSManager::setAliOSSInfo(reply->data);
        },
        this);
}

void AppDelegate::initRootViewController() {
    ui::KeyboardManager::shared().setDoneTitle(LocalizedText(QStringLiteral("完成")));
    ui::ToolkitTexts::setLocale(appLanguage() == u"en"
                                    ? QLocale(QLocale::English, QLocale::UnitedStates)
                                    : QLocale(QLocale::Chinese, QLocale::China));
    m_window->setRootViewController(new CustomTabBarController);
    m_window->makeKeyAndVisible();
}

void AppDelegate::reloadApp() {
    initRootViewController();
}

void AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &deviceToken) {
    qCDebug(lcShell, "%s: %d bytes", Q_FUNC_INFO, int(deviceToken.size()));
    PushServerManager::shared().setPushDeviceToken(deviceToken);
}

void AppDelegate::didFailToRegisterForRemoteNotificationsWithError(const QString &error) {
    qCDebug(lcShell, "%s:%s", Q_FUNC_INFO, qUtf8Printable(error));
}

void AppDelegate::didReceiveRemoteNotification(const QVariantMap &payload) {
    qCDebug(lcShell, "%s", Q_FUNC_INFO);
    PushServerManager::shared().remoteNotificationHandle(payload);
}

bool AppDelegate::openURL(const QUrl &url) {
    if (AppRegistry::shared().handleOpenURL)
        AppRegistry::shared().handleOpenURL(url);
    return true;
}
