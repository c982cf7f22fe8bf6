#pragma once

#include <QList>
#include <QString>

namespace platform {

// Route guidance in the system's own map app: from the current location to a place. That app
// does not exist here, so each request is recorded (for tests) and noted in the debug log.
class SystemMaps {
public:
    enum class Mode { Walking, Driving };
    struct Directions {
        QString destinationName;
        double latitude = 0;
        double longitude = 0;
        Mode mode = Mode::Walking;
        bool showsTraffic = false;
    };

    static void openDirections(const Directions &directions);

    static QList<Directions> requests();
    static void clearRecords();
};

} // namespace platform
