#include "SampleService.h"
#include "routes/Routes.h"

#include <QJsonObject>

namespace sample {

void addIntelRoutes(SampleService &service) {
    // The service's contact record: its hotline and e-mail address (every `type` answers it).
    service.addRoute(QStringLiteral("base/intel-api/info"), [](const Call &call) {
        return Reply::ok(call.load(QStringLiteral("intel")).toObject());
    });
}

} // namespace sample
