/*
 * Appends each directions request to one process-wide list and logs its travel mode. The list
 * keeps call order and grows until clearRecords; requests returns a copy, which later calls leave
 * unchanged.
 */
#include "platform/services/SystemMaps.h"

#include "platform/services/ServicesLog.h"

namespace platform {
namespace {

QList<SystemMaps::Directions> &records() {
    static QList<SystemMaps::Directions> shared;
    return shared;
}

} // namespace

void SystemMaps::openDirections(const Directions &directions) {
    records().append(directions);
    qCDebug(lcServices) << "system maps: directions"
                        << (directions.mode == Mode::Walking ? "walking" : "driving");
}

QList<SystemMaps::Directions> SystemMaps::requests() {
    return records();
}

void SystemMaps::clearRecords() {
    records().clear();
}

} // namespace platform
