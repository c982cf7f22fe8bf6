#include "app/components/ComLocationManager.h"

#include "kit/ui/AlertExtension.h"
#include "platform/services/LocationServices.h"

#include <QCoreApplication>
#include <QGeoPositionInfoSource>

namespace {

constexpr int kOpenButton = 1;

} // namespace

ComLocationManager &ComLocationManager::shared() {
    static ComLocationManager manager;
    return manager;
}

QGeoPositionInfoSource *ComLocationManager::locationManager() {
    if (m_sourceMade)
        return m_source;
    m_sourceMade = true;
    // Owned by the application, so it goes before the platform's plugins are unloaded.
    m_source = platform::LocationServices::createSource(QCoreApplication::instance());
    if (!m_source)
        return nullptr;
    // The updates of one turn are a batch: the last of them answers the start, on a later turn
    // (some sources answer within the start, and callers set the block after it).
    QObject::connect(m_source, &QGeoPositionInfoSource::positionUpdated, m_source,
                     [this](const QGeoPositionInfo &info) {
                         const QGeoCoordinate c = info.coordinate();
                         if (!m_updating || !c.isValid())
                             return;
                         m_latitude = c.latitude();
                         m_longitude = c.longitude();
                         if (m_fixPending)
                             return;
                         m_fixPending = true;
                         QMetaObject::invokeMethod(
                             m_source, [this] { deliverFix(); }, Qt::QueuedConnection);
                     });
    QObject::connect(
        m_source, &QGeoPositionInfoSource::errorOccurred, m_source,
        [this](QGeoPositionInfoSource::Error error) {
            // A refusal is the way to the settings; a time-out or a closed source is ignored.
            if (!m_updating || error != QGeoPositionInfoSource::AccessError)
                return;
            stopUpdatingLocation();
            openSetting();
        },
        Qt::QueuedConnection);
    return m_source;
}

void ComLocationManager::deliverFix() {
    if (!m_fixPending)
        return;
    m_fixPending = false;
    stopUpdatingLocation();
    if (m_complete)
        m_complete(m_latitude, m_longitude);
}

void ComLocationManager::startUpdatingLocation() {
    if (QGeoPositionInfoSource *source = locationManager()) {
        m_updating = true;
        source->startUpdates();
    } else
        openSetting();
}

void ComLocationManager::stopUpdatingLocation() {
    m_updating = false;
    m_fixPending = false;
    if (m_source)
        m_source->stopUpdates();
}

void ComLocationManager::resetSource() {
    if (m_source)
        m_source->deleteLater();
    m_source = nullptr;
    m_sourceMade = false;
    m_updating = false;
    m_fixPending = false;
}

void ComLocationManager::openSetting() {
    AlertExtension::showWithTitle(
        QStringLiteral("无法获取您的位置信息"),
        QStringLiteral(
            "请进入手机系统【设置】->【隐私】->【定位服务】中打开定位服务，并允许使用定位服务"),
        QStringLiteral("知道了"), QStringLiteral("去打开"), [](int index, const QString &) {
            if (index == kOpenButton)
                platform::LocationServices::openAppSettings();
        });
}
