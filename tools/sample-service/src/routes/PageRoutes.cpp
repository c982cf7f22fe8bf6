/*
 * Serves the HTML pages of content records and the pictures they show. A page request is first
 * offered to OutsidePages; otherwise its path is split into language, kind and id, pageRecord()
 * finds the record and pageHtml() lays it out for PhonePage to wrap. Whatever cannot be found,
 * whether path, record or picture file, ends in the same 404 page. Both handlers hold the service
 * by reference, so it must outlive its routes.
 */
#include "ContentLinks.h"
#include "OutsidePages.h"
#include "PhonePage.h"
#include "SampleService.h"
#include "routes/Routes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace sample {

namespace {

Answer htmlAnswer(const QByteArray &body, int status = 200) {
    Answer answer;
    answer.status = status;
    answer.contentType = "text/html; charset=utf-8";
    answer.body = body;
    return answer;
}

// The default is for paths that do not tell a language.
Answer notFound(bool isEn = false) {
    return htmlAnswer(PhonePage::notFound(isEn), 404);
}

// A value that is not a string, or is missing, gives an empty text, which pageHtml() takes as
// "leave this part out".
QString escaped(const QJsonValue &value) {
    return value.toString().toHtmlEscaped();
}

// A page for a record; `content` is our own HTML and goes in as it stands. Without `whole`, the
// page leaves out what a detail screen's header shows: the picture, the title and the facts.
QByteArray pageHtml(const QJsonObject &record, const QString &base, bool isEn, bool whole) {
    // Presence decides, not content: a record with an empty `title` does not fall back to `name`.
    const QString title =
        escaped(record.contains(u"title") ? record.value(u"title") : record.value(u"name"));
    QString meta;
    for (const char16_t *key : {u"address", u"start_time", u"end_time", u"phone"}) {
        const QString text = escaped(record.value(QStringView(key)));
        if (!text.isEmpty())
            meta += QStringLiteral("<li>%1</li>").arg(text);
    }
    if (!meta.isEmpty())
        meta = QStringLiteral("<ul class=\"meta\">%1</ul>").arg(meta);
    QString picture = record.value(u"img_url").toString();
    // The address is made absolute first and escaped last, since it goes into a quoted attribute.
    if (!picture.isEmpty())
        picture = QStringLiteral("<img src=\"%1\" alt=\"\">")
                      .arg(ContentLinks::absolute(base, picture).toHtmlEscaped());
    const QString remark = escaped(record.value(u"remark"));
    const QString lead =
        remark.isEmpty() ? QString() : QStringLiteral("<p class=\"lead\">%1</p>").arg(remark);
    const QString content = record.value(u"content").toString();
    const QString card =
        content.isEmpty() ? QString() : QStringLiteral("<div class=\"card\">%1</div>").arg(content);
    // The five texts go in through one arg() call, which replaces all markers in a single pass.
    // With chained calls, a "%1" inside a record's own text would be taken for a marker and filled
    // in.
    const QString body =
        whole ? QStringLiteral("%1<h1>%2</h1>%3%4%5").arg(picture, title, lead, meta, card)
              : lead + card;
    return PhonePage::html(
        isEn, record.value(record.contains(u"title") ? u"title" : u"name").toString(), body);
}

// The records behind each kind of page.
QJsonObject pageRecord(const Content &content, const QString &kind, const QString &id, bool isEn) {
    // The kinds here and those in the path pattern of addPageRoutes() must agree; a kind added to
    // the pattern alone gives an empty record and so a 404.
    if (kind == u"info")
        return ContentLinks::findById(content.load(QStringLiteral("information"), isEn).toArray(),
                                      id);
    // Cards sit under a `list` key, while the other kinds are plain arrays.
    if (kind == u"card")
        return ContentLinks::findById(
            content.load(QStringLiteral("cards"), isEn)[u"list"].toArray(), id);
    if (kind == u"category")
        return ContentLinks::findById(content.load(QStringLiteral("categories"), isEn).toArray(),
                                      id);
    if (kind == u"banner")
        return ContentLinks::findById(content.load(QStringLiteral("banners"), isEn).toArray(), id);
    return {};
}

} // namespace

void addPageRoutes(SampleService &service) {
    // GET pages/<zh|en>/<info|card|category|banner>/<id>.html[?part=content], and the outside pages
    // pages/<weather|translate|chat|official-app>[?lang=en].
    service.addRawRoute(QStringLiteral("pages"), [&service](const RecordedRequest &request) {
        // Outside pages come first because their paths lack the language and id that the pattern
        // below demands, and would end as not found.
        if (std::optional<QByteArray> outside = OutsidePages::page(service.content(), request))
            return htmlAnswer(*outside);
        static const QRegularExpression kPage(
            QStringLiteral("^pages/(zh|en)/(info|card|category|banner)/([0-9]+)\\.html$"));
        const QRegularExpressionMatch match = kPage.match(request.path);
        if (!match.hasMatch())
            return notFound();
        const bool isEn = match.captured(1) == u"en";
        const QJsonObject record =
            pageRecord(service.content(), match.captured(2), match.captured(3), isEn);
        // From here the language is known, so the 404 page can follow it.
        if (record.isEmpty())
            return notFound(isEn);
        return htmlAnswer(pageHtml(record, service.baseUrl(), isEn,
                                   request.queryItem(QStringLiteral("part")) != u"content"));
    });

    // GET images/<name>.png: the pictures under content/images; names are plain, never paths.
    service.addRawRoute(QStringLiteral("images"), [&service](const RecordedRequest &request) {
        // The name may hold only lowercase letters, digits and hyphens, so it cannot contain a dot
        // or slash and lead out of the images folder. "banner-1.png" passes; "Banner.png" and
        // "a/b.png" do not.
        static const QRegularExpression kImage(QStringLiteral("^images/([a-z0-9-]+)\\.png$"));
        const QRegularExpressionMatch match = kImage.match(request.path);
        if (!match.hasMatch())
            return notFound();
        QFile file(QDir(service.content().dir())
                       .filePath(QStringLiteral("images/%1.png").arg(match.captured(1))));
        // A well-formed name without a readable file also gets the 404 page.
        if (!file.open(QIODevice::ReadOnly))
            return notFound();
        Answer answer;
        answer.contentType = "image/png";
        answer.body = file.readAll();
        return answer;
    });
}

} // namespace sample
