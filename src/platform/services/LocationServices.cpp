#include "platform/services/LocationServices.h"

#include "platform/services/ServicesLog.h"

#include <QFile>
#include <QGeoPositionInfoSource>
#include <QNmeaPositionInfoSource>

namespace platform {

namespace {

LocationServices::Factory &factory() {
    static LocationServices::Factory made;
    return made;
}

QGeoPositionInfoSource *simulatedSource(const QString &path, QObject *parent) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        qCWarning(lcServices) << "location: cannot read the NMEA log" << path;
        return nullptr;
    }
    auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
    file->setParent(source);
    source->setDevice(file.release());
    return source;
}

} // namespace

QGeoPositionInfoSource *LocationServices::createSource(QObject *parent) {
    if (factory())
        return factory()(parent);
    const QString nmea = qEnvironmentVariable("BREVAN_NMEA_FILE");
    if (!nmea.isEmpty())
        return simulatedSource(nmea, parent);
    return QGeoPositionInfoSource::createDefaultSource(parent);
}

void LocationServices::preload() {
    QGeoPositionInfoSource::availableSources();
}

void LocationServices::setSourceFactory(Factory made) {
    factory() = std::move(made);
}

void LocationServices::openAppSettings() {
    qCInfo(lcServices) << "location: the app's settings page was asked for";
}

} // namespace platform
