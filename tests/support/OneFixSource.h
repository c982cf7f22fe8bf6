/*
 * Stands in for a positioning device in tests: each start or single request queues one answer,
 * either the fix given at construction or an access error.
 */
#pragma once

#include <QDateTime>
#include <QGeoPositionInfoSource>
#include <QTimer>
#include <optional>

namespace testsupport {

// A position source that answers each start with one fix, or fails it.
class OneFixSource : public QGeoPositionInfoSource {
public:
    explicit OneFixSource(QObject *parent, std::optional<QGeoCoordinate> fix)
        : QGeoPositionInfoSource(parent)
        , m_fix(fix) {}
    void startUpdates() override {
        // Answering from the event loop lets the caller finish its own setup first, as with a real
        // source. Having this as context drops the answer if the source is destroyed before it
        // runs.
        QTimer::singleShot(0, this, [this] {
            if (m_fix) {
                Q_EMIT positionUpdated(QGeoPositionInfo(*m_fix, QDateTime::currentDateTime()));
            } else {
                m_error = AccessError;
                Q_EMIT errorOccurred(AccessError);
            }
        });
    }
    void stopUpdates() override {}
    void requestUpdate(int) override { startUpdates(); }
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override {
        return AllPositioningMethods;
    }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return m_error; }

private:
    std::optional<QGeoCoordinate> m_fix;
    Error m_error = NoError;
};

} // namespace testsupport
