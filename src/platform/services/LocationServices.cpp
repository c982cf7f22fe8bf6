/*
 * Chooses where positions come from: a factory set by the caller, a replayed NMEA log, or the
 * system's default source. The replay wraps Qt's NMEA source in an object that outlives each
 * opened log. When a start or a single request finds the log read to its end, the wrapper opens
 * the file anew and swaps the inner source, while listeners stay connected to the wrapper.
 */
#include "platform/services/LocationServices.h"

#include "platform/services/ServicesLog.h"

#include <QFile>
#include <QGeoPositionInfoSource>
#include <QNmeaPositionInfoSource>
#include <QPointer>

namespace platform {

namespace {

// A local static is built on first use, so it does not depend on the initialization order of other
// globals. An empty function means that no factory is set.
LocationServices::Factory &factory() {
    static LocationServices::Factory made;
    return made;
}

QNmeaPositionInfoSource *openLog(const QString &path, QObject *parent) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        qCWarning(lcServices) << "location: cannot read the NMEA log" << path;
        return nullptr;
    }
    auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
    // Ownership passes from the unique_ptr to the source, so the file is closed and deleted
    // together with it.
    file->setParent(source);
    source->setDevice(file.release());
    return source;
}

// Replays an NMEA log the way a receiver keeps reporting: a start after the log has run out
// plays it again from its beginning.
class ReplayedLogSource : public QGeoPositionInfoSource {
public:
    ReplayedLogSource(const QString &path, QNmeaPositionInfoSource *log, QObject *parent)
        : QGeoPositionInfoSource(parent)
        , m_path(path) {
        adopt(log);
    }

    void setUpdateInterval(int msec) override {
        // The base class keeps the interval, and adopt() reads it back for a log opened later.
        QGeoPositionInfoSource::setUpdateInterval(msec);
        if (m_log)
            m_log->setUpdateInterval(msec);
    }
    QGeoPositionInfo lastKnownPosition(bool satelliteOnly = false) const override {
        return m_log ? m_log->lastKnownPosition(satelliteOnly) : QGeoPositionInfo();
    }
    PositioningMethods supportedPositioningMethods() const override {
        return SatellitePositioningMethods;
    }
    int minimumUpdateInterval() const override {
        return m_log ? m_log->minimumUpdateInterval() : 0;
    }
    Error error() const override { return m_log ? m_log->error() : AccessError; }
    void startUpdates() override {
        if (QNmeaPositionInfoSource *log = current())
            log->startUpdates();
    }
    // Uses m_log and not current(), so that stopping a finished replay does not open the log
    // again.
    void stopUpdates() override {
        if (m_log)
            m_log->stopUpdates();
    }
    void requestUpdate(int timeout = 0) override {
        if (QNmeaPositionInfoSource *log = current())
            log->requestUpdate(timeout);
    }

private:
    // The log, opened again when it has been read to its end.
    QNmeaPositionInfoSource *current() {
        if (m_log && m_log->device() && m_log->device()->atEnd()) {
            // The old log is cut off before it is replaced, so its late signals are not relayed.
            // Its deletion waits for the event loop because this call may come from a slot that
            // the log itself triggered.
            m_log->disconnect(this);
            m_log->deleteLater();
            // If the file can no longer be opened, m_log becomes null and stays so: later starts
            // do nothing and error() gives AccessError.
            adopt(openLog(m_path, this));
        }
        return m_log;
    }
    void adopt(QNmeaPositionInfoSource *log) {
        m_log = log;
        if (!log)
            return;
        log->setParent(this);
        log->setUpdateInterval(updateInterval());
        // Relayed signal to signal, so listeners need not reconnect when the log is swapped.
        connect(log, &QGeoPositionInfoSource::positionUpdated, this,
                &QGeoPositionInfoSource::positionUpdated);
        connect(log, &QGeoPositionInfoSource::errorOccurred, this,
                &QGeoPositionInfoSource::errorOccurred);
    }

    QString m_path;
    QPointer<QNmeaPositionInfoSource> m_log;
};

QGeoPositionInfoSource *simulatedSource(const QString &path, QObject *parent) {
    // Opened before the wrapper exists, so an unreadable log gives no source at all. The wrapper's
    // constructor then becomes the log's parent.
    QNmeaPositionInfoSource *log = openLog(path, nullptr);
    return log ? new ReplayedLogSource(path, log, parent) : nullptr;
}

} // namespace

QGeoPositionInfoSource *LocationServices::createSource(QObject *parent) {
    if (factory())
        return factory()(parent);
    const QString nmea = qEnvironmentVariable("BREVAN_NMEA_FILE");
    // An unreadable log gives null here; there is no fallback to the system's source.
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
