#include "SampleService.h"
#include "routes/Routes.h"

#include <QJsonObject>

namespace sample {

void addBaseRoutes(SampleService &service) {
    // The object-store settings. The sample service plays the store itself under "oss/".
    service.addRoute(QStringLiteral("base/oss-api/info"), [&service](const Call &call) {
        const QJsonObject store = call.content->raw(QStringLiteral("oss")).toObject();
        const QString bucket = store.value(u"bucket").toString();
        const QString endPoint = service.baseUrl() + QStringLiteral("/oss");
        return Reply::ok(QJsonObject{
            {QStringLiteral("bucket"), bucket},
            {QStringLiteral("endPoint"), endPoint},
            {QStringLiteral("visitUrl"), endPoint + u'/' + bucket + u'/'},
            {QStringLiteral("accessKeyId"), store.value(u"accessKeyId")},
            {QStringLiteral("accessKeySecret"), store.value(u"accessKeySecret")},
        });
    });
}

} // namespace sample
