/*
 * Serves the server-edited pages in two ways from the same content file. The API route finds a
 * page by its `type` and replies with either its HTML or an address; the raw route answers that
 * address with the finished page. pageAddress writes the addresses and the pattern in the raw
 * route reads them, so the two must change together.
 */
#include "PhonePage.h"
#include "SampleService.h"
#include "routes/Routes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace sample {

namespace {

const QString kPagesFile = QStringLiteral("content-pages");

// The first page with this `type` wins. An empty object means there is none, which both callers
// test with isEmpty.
QJsonObject findPage(const QJsonValue &pages, const QString &type) {
    for (const QJsonValue &value : pages.toArray()) {
        if (value[u"type"].toString() == type)
            return value.toObject();
    }
    return {};
}

QString pageAddress(const SampleService &service, const QString &type, bool isEn) {
    // For type "3" in English the path is "/content-pages/en/3.html".
    return service.baseUrl() +
           QStringLiteral("/content-pages/%1/%2.html").arg(isEn ? u"en" : u"zh", type);
}

// A server-edited page by its number: HTML in `content` (link_type 3), or the address of the
// page in `param` (link_type 2).
Reply view(const SampleService &service, const Call &call) {
    const QString type = call.field(QStringLiteral("type"));
    QJsonObject page = findPage(call.load(kPagesFile), type);
    if (page.isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("页面不存在"),
                                                         QStringLiteral("No such page")));
    page.insert(QStringLiteral("action_id"), QStringLiteral("0"));
    // Link type 2 sends the address and drops the HTML, so the client has to fetch the page. Each
    // other value, a missing one included, sends the HTML with a blank `param`.
    if (page.value(u"link_type").toInt() == 2) {
        page.insert(QStringLiteral("param"), pageAddress(service, type, call.isEn));
        page.remove(QStringLiteral("content"));
    } else {
        page.insert(QStringLiteral("param"), QStringLiteral(""));
        page.insert(QStringLiteral("content"),
                    PhonePage::document(call.isEn, page.value(u"content").toString()));
    }
    return Reply::ok(page);
}

} // namespace

void addContentRoutes(SampleService &service) {
    service.addRoute(QStringLiteral("content/content-api/view"),
                     [&service](const Call &call) { return view(service, call); });
    // GET content-pages/<zh|en>/<type>.html: the pages given by address.
    service.addRawRoute(QStringLiteral("content-pages"), [&service](
                                                             const RecordedRequest &request) {
        // The type must be all digits here, so a page that is to be opened by address needs a
        // numeric `type` in the content file.
        static const QRegularExpression kPage(
            QStringLiteral("^content-pages/(zh|en)/([0-9]+)\\.html$"));
        const QRegularExpressionMatch match = kPage.match(request.path);
        // Without a match the captured text is empty, so `isEn` is false and the 404 page comes
        // out in Chinese.
        const bool isEn = match.captured(1) == u"en";
        const QJsonObject page =
            match.hasMatch() ? findPage(service.content().load(kPagesFile, isEn), match.captured(2))
                             : QJsonObject();
        Answer answer;
        answer.contentType = "text/html; charset=utf-8";
        if (page.isEmpty()) {
            answer.status = 404;
            answer.body = PhonePage::notFound(isEn);
            return answer;
        }
        answer.body = PhonePage::html(isEn, page.value(u"title").toString(),
                                      page.value(u"content").toString());
        return answer;
    });
}

} // namespace sample
