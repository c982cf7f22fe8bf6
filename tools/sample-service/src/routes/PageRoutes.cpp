#include "ContentLinks.h"
#include "SampleService.h"
#include "routes/Routes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace sample {

namespace {

Answer notFound() {
    Answer answer;
    answer.status = 404;
    answer.contentType = "text/html; charset=utf-8";
    answer.body = "<!doctype html><html><body><p>Not found</p></body></html>";
    return answer;
}

QString escaped(const QJsonValue &value) {
    return value.toString().toHtmlEscaped();
}

// A small page for a record; `content` is our own HTML and goes in as it stands.
QByteArray pageHtml(const QJsonObject &record, const QString &base, bool isEn) {
    const QString title =
        escaped(record.contains(u"title") ? record.value(u"title") : record.value(u"name"));
    QString meta;
    for (const char16_t *key : {u"address", u"start_time", u"end_time", u"phone"}) {
        const QString text = escaped(record.value(QStringView(key)));
        if (!text.isEmpty())
            meta += QStringLiteral("<li>%1</li>").arg(text);
    }
    QString picture = record.value(u"img_url").toString();
    if (!picture.isEmpty())
        picture = QStringLiteral("<img src=\"%1\" alt=\"\">")
                      .arg(ContentLinks::absolute(base, picture).toHtmlEscaped());
    const QString html = QStringLiteral(
        "<!doctype html><html lang=\"%1\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>%2</title><style>body{font-family:sans-serif;margin:16px;color:#333}"
        "img{width:100%;border-radius:6px}ul{color:#777;padding-left:18px}</style></head>"
        "<body>%3<h1>%2</h1><p>%4</p><ul>%5</ul>%6</body></html>");
    return html
        .arg(isEn ? u"en" : u"zh-Hans", title, picture, escaped(record.value(u"remark")), meta,
             record.value(u"content").toString())
        .toUtf8();
}

// The records behind each kind of page.
QJsonObject pageRecord(const Content &content, const QString &kind, const QString &id, bool isEn) {
    if (kind == u"info")
        return ContentLinks::findById(content.load(QStringLiteral("information"), isEn).toArray(),
                                      id);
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
    // GET pages/<zh|en>/<info|card|category|banner>/<id>.html
    service.addRawRoute(QStringLiteral("pages"), [&service](const RecordedRequest &request) {
        static const QRegularExpression kPage(
            QStringLiteral("^pages/(zh|en)/(info|card|category|banner)/([0-9]+)\\.html$"));
        const QRegularExpressionMatch match = kPage.match(request.path);
        if (!match.hasMatch())
            return notFound();
        const bool isEn = match.captured(1) == u"en";
        const QJsonObject record =
            pageRecord(service.content(), match.captured(2), match.captured(3), isEn);
        if (record.isEmpty())
            return notFound();
        Answer answer;
        answer.contentType = "text/html; charset=utf-8";
        answer.body = pageHtml(record, service.baseUrl(), isEn);
        return answer;
    });

    // GET images/<name>.png: the pictures under content/images; names are plain, never paths.
    service.addRawRoute(QStringLiteral("images"), [&service](const RecordedRequest &request) {
        static const QRegularExpression kImage(QStringLiteral("^images/([a-z0-9-]+)\\.png$"));
        const QRegularExpressionMatch match = kImage.match(request.path);
        if (!match.hasMatch())
            return notFound();
        QFile file(QDir(service.content().dir())
                       .filePath(QStringLiteral("images/%1.png").arg(match.captured(1))));
        if (!file.open(QIODevice::ReadOnly))
            return notFound();
        Answer answer;
        answer.contentType = "image/png";
        answer.body = file.readAll();
        return answer;
    });
}

} // namespace sample
