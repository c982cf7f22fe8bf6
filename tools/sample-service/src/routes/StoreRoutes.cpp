/*
 * Answers app store lookups by filtering the "store" content down to the entries with the
 * requested id.
 */
#include "SampleService.h"
#include "routes/Routes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sample {

void addStoreRoutes(SampleService &service) {
    // GET lookup?id=<app id>: the store's published record of an app, {"resultCount", "results"};
    // an unknown id gets no results.
    service.addRawRoute(QStringLiteral("lookup"), [&service](const RecordedRequest &request) {
        const QString id = request.queryItem(QStringLiteral("id"));
        QJsonArray results;
        for (const QJsonValue &app :
             service.content().load(QStringLiteral("store"), false).toArray()) {
            // A missing trackId reads as an empty string, so without the first test a request with
            // no id would match such entries. The QVariant step lets a numeric or a text trackId
            // equal the query's text.
            if (!id.isEmpty() && app[u"trackId"].toVariant().toString() == id)
                results.append(app);
        }
        Answer answer;
        answer.contentType = "text/javascript; charset=utf-8";
        answer.body = QJsonDocument(QJsonObject{{QStringLiteral("resultCount"), results.size()},
                                                {QStringLiteral("results"), results}})
                          .toJson(QJsonDocument::Compact);
        return answer;
    });
}

} // namespace sample
