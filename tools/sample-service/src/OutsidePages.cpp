/*
 * Builds the HTML answer for a fixed set of names under "pages/". page() checks the path, loads
 * that page's texts in the request's language and hands them to the weather, translate or chat
 * builder; the remaining names have their body taken from the content directly. Builders put texts
 * into markup through esc() and into scripts through scriptData(), and PhonePage::html() makes the
 * finished page. The translator and the chat then run wholly in the browser, on data embedded in
 * the page, with no further request.
 */
#include "OutsidePages.h"

#include "PhonePage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sample {

namespace {

// A value that is not a string, such as a JSON number, comes out empty, so the content must write
// its figures as strings. Double quotes are escaped but single ones are not, which suits the
// double-quoted attributes used here.
QString esc(const QJsonValue &value) {
    return value.toString().toHtmlEscaped();
}

// The live weather of 上海 as the map service reports it (first entry when none names the city).
QJsonObject shanghaiWeather(const Content &content, bool isEn) {
    // Starts from the raw entries and picks the language after a match, so the city can be
    // compared in both languages. It may be an object with zh and en or a plain string; a Chinese
    // name may be longer, such as 上海市, while the English one must match exactly.
    const QJsonArray all = content.raw(QStringLiteral("map-service"))[u"weather"].toArray();
    for (const QJsonValue &value : all) {
        const QJsonValue city = value[u"city"];
        if (city[u"zh"].toString().contains(u"上海") || city.toString().contains(u"上海") ||
            city[u"en"].toString() == u"Shanghai")
            return Content::pickLanguage(value, isEn).toObject();
    }
    // With no entries at all, the empty object leads weatherPage() to its fallback card.
    return all.isEmpty() ? QJsonObject() : Content::pickLanguage(all.first(), isEn).toObject();
}

QByteArray weatherPage(const Content &content, const QJsonObject &texts, bool isEn) {
    const QJsonObject labels = texts[u"labels"].toObject();
    const QJsonObject live = shanghaiWeather(content, isEn);
    QString now;
    // A missing temperature stands for a missing report. One written as a JSON number also counts
    // as missing, since toString() gives an empty string for it.
    if (live.value(u"temperature").toString().isEmpty()) {
        now = QStringLiteral("<div class=\"card\"><p>%1</p></div>").arg(esc(texts[u"fallback"]));
    } else {
        // One arg() call fills the placeholders in a single pass, so a "%1" inside a text is not
        // replaced in turn. In "%7%" the second sign is the literal percent after the humidity.
        now =
            QStringLiteral(
                "<div class=\"now\"><div class=\"temp\">%1°</div><div class=\"sky\">%2</div>"
                "</div><div class=\"card\"><table>"
                "<tr><th>%3</th><td>%4 %5</td></tr><tr><th>%6</th><td>%7%</td></tr>"
                "<tr><th>%8</th><td>%9</td></tr></table></div>")
                .arg(esc(live[u"temperature"]), esc(live[u"weather"]), esc(labels[u"wind"]),
                     esc(live[u"winddirection"]), esc(live[u"windpower"]), esc(labels[u"humidity"]),
                     esc(live[u"humidity"]), esc(labels[u"report"]), esc(live[u"reporttime"]));
    }
    QString days;
    for (const QJsonValue &day : texts[u"forecast"].toArray())
        days +=
            QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3° / %4°</td></tr>")
                .arg(esc(day[u"day"]), esc(day[u"weather"]), esc(day[u"low"]), esc(day[u"high"]));
    // The values of now and days go in without esc(): they are finished markup whose texts were
    // escaped above, and a second pass would show their tags as text.
    const QString body =
        QStringLiteral("<h1>%1</h1><p class=\"lead\">%2</p>%3<div class=\"card\"><h3>%4</h3>"
                       "<table>%5</table></div><div class=\"card\"><h3>%6</h3><p>%7</p></div>")
            .arg(esc(texts[u"title"]), esc(texts[u"city"]), now, esc(labels[u"forecast"]), days,
                 esc(labels[u"advice"]), esc(texts[u"advice"]));
    return PhonePage::html(
        isEn, texts[u"title"].toString(), body,
        QStringLiteral(".now{background:linear-gradient(135deg,#2f80d1,#56a8e8);color:#fff;"
                       "border-radius:12px;padding:18px 20px;margin:0 0 14px}"
                       ".temp{font-size:44px;font-weight:600;line-height:1.1}"
                       ".sky{font-size:17px}"));
}

// Data for a page's script, as JSON inside a script element ("<" escaped, so no text ends it).
QString scriptData(const QJsonValue &value) {
    // QJsonDocument holds an array or an object only, and any other value would end up as {}.
    // Callers therefore wrap a single string in an array and append "[0]" in the script.
    QByteArray json = value.isArray()
                          ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                          : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json).replace(u'<', QStringLiteral("\\u003c"));
}

// Each phrase is a pair; its second entry labels the button on the English page and its first on
// the other. The same pairs go to the script as its dictionary.
QByteArray translatePage(const QJsonObject &texts, bool isEn) {
    QString phrases;
    for (const QJsonValue &pair : texts[u"phrases"].toArray())
        phrases += QStringLiteral("<li><button type=\"button\" class=\"phrase\">%1</button></li>")
                       .arg(esc(pair[isEn ? 1 : 0]));
    // The script trims the input and looks for a pair with that text on either side, ignoring case
    // on the second, then shows the other side. With the pair ["你好", "Hello"], "hello" gives 你好
    // and 你好 gives Hello. Anything else shows the "unknown" text, and empty input clears the
    // result. A phrase button copies its label into the field and runs the same lookup.
    const QString body =
        QStringLiteral(
            "<h1>%1</h1><p class=\"lead\">%2</p><div class=\"card\">"
            "<textarea id=\"src\" rows=\"3\" placeholder=\"%3\"></textarea>"
            "<button type=\"button\" id=\"go\" class=\"primary\">%4</button>"
            "<p id=\"out\" class=\"out\"></p></div><ul class=\"phrases\">%5</ul>"
            "<script>const P=%6,U=%7;"
            "const src=document.getElementById('src'),out=document.getElementById('out');"
            "function tr(){const t=src.value.trim();if(!t){out.textContent='';return;}"
            "const p=P.find(x=>x[0]===t||x[1].toLowerCase()===t.toLowerCase());"
            "out.textContent=p?(p[0]===t?p[1]:p[0]):U;}"
            "document.getElementById('go').onclick=tr;"
            "document.querySelectorAll('.phrase').forEach(b=>b.onclick=()=>{"
            "src.value=b.textContent;tr();});</script>")
            .arg(esc(texts[u"title"]), esc(texts[u"intro"]), esc(texts[u"placeholder"]),
                 esc(texts[u"button"]), phrases, scriptData(texts[u"phrases"]),
                 scriptData(QJsonArray{texts[u"unknown"]}) + QStringLiteral("[0]"));
    return PhonePage::html(
        isEn, texts[u"title"].toString(), body,
        QStringLiteral(
            "textarea{width:100%;font:inherit;border:1px solid #d5d9de;border-radius:8px;"
            "padding:10px;background:#fff;color:#333;resize:none}"
            "button{font:inherit}"
            ".primary{display:block;width:100%;margin:10px 0 0;padding:10px;border:0;"
            "border-radius:8px;background:#1f6fd1;color:#fff;font-weight:600}"
            ".out{margin:12px 0 0;min-height:1.7em;color:#1b252d}"
            ".phrases{list-style:none;padding:0}"
            ".phrase{width:100%;text-align:left;background:#fff;border:1px solid #e6e8eb;"
            "border-radius:8px;padding:10px 12px;margin:0 0 8px;color:#333}"));
}

// Quick questions and answers are matched by position, so both lists in the content must keep the
// same order: the third answer belongs to the third question.
QByteArray chatPage(const QJsonObject &texts, bool isEn) {
    QString quick;
    for (const QJsonValue &question : texts[u"quick"].toArray())
        quick += QStringLiteral("<button type=\"button\" class=\"quick\">%1</button>")
                     .arg(esc(question));
    // A typed question gets its answer only when it equals a quick question exactly after
    // trimming; otherwise the general reply comes, in both cases after 400 ms. Buttons pass their
    // textContent, which the browser has already unescaped, so it matches the raw strings in Q.
    // Messages are also added as textContent, so typed tags appear as plain text. Submitting the
    // form is cancelled, as a reload would lose the conversation.
    const QString body =
        QStringLiteral(
            "<div class=\"head\"><b>%1</b><div class=\"muted\">%2</div></div>"
            "<div id=\"log\"><div class=\"msg agent\">%3</div></div>"
            "<div class=\"quicks\">%4</div>"
            "<form id=\"f\" class=\"bar\"><input id=\"t\" placeholder=\"%5\" autocomplete=\"off\">"
            "<button>%6</button></form>"
            "<script>const Q=%7,A=%8,R=%9;"
            "const log=document.getElementById('log'),t=document.getElementById('t');"
            "function add(text,who){const d=document.createElement('div');"
            "d.className='msg '+who;d.textContent=text;log.appendChild(d);"
            "window.scrollTo(0,document.body.scrollHeight);}"
            "function ask(q){add(q,'me');const i=Q.indexOf(q);"
            "setTimeout(()=>add(i>=0?A[i]:R,'agent'),400);}"
            "document.getElementById('f').onsubmit=e=>{e.preventDefault();"
            "const q=t.value.trim();if(q){t.value='';ask(q);}};"
            "document.querySelectorAll('.quick').forEach(b=>b.onclick=()=>ask(b.textContent));"
            "</script>")
            .arg(esc(texts[u"agent"]), esc(texts[u"hours"]), esc(texts[u"greeting"]), quick,
                 esc(texts[u"placeholder"]), esc(texts[u"send"]), scriptData(texts[u"quick"]),
                 scriptData(texts[u"answers"]),
                 scriptData(QJsonArray{texts[u"reply"]}) + QStringLiteral("[0]"));
    // The bottom padding makes room for the fixed input bar, which would otherwise cover the last
    // message.
    return PhonePage::html(
        isEn, texts[u"title"].toString(), body,
        QStringLiteral("body{padding-bottom:76px}"
                       ".head{background:#fff;border-radius:10px;padding:12px 14px;margin:0 0 12px}"
                       ".msg{max-width:82%;padding:9px 12px;border-radius:12px;margin:0 0 10px;"
                       "background:#fff;color:#333}"
                       ".msg.me{margin-left:auto;background:#1f6fd1;color:#fff}"
                       ".quicks{display:flex;flex-wrap:wrap;gap:8px;margin:4px 0 12px}"
                       ".quick{font:inherit;font-size:14px;background:#fff;color:#1f6fd1;"
                       "border:1px solid #1f6fd1;border-radius:16px;padding:5px 12px}"
                       ".bar{position:fixed;left:0;right:0;bottom:0;display:flex;gap:8px;"
                       "padding:10px 12px;background:#fff;border-top:1px solid #e6e8eb}"
                       ".bar input{flex:1;font:inherit;border:1px solid #d5d9de;"
                       "border-radius:18px;padding:7px 14px;color:#333}"
                       ".bar button{font:inherit;border:0;border-radius:18px;padding:7px 16px;"
                       "background:#1f6fd1;color:#fff}"));
}

} // namespace

std::optional<QByteArray> OutsidePages::page(const Content &content,
                                             const RecordedRequest &request) {
    static const QStringList kPages{QStringLiteral("weather"),      QStringLiteral("translate"),
                                    QStringLiteral("chat"),         QStringLiteral("official-app"),
                                    QStringLiteral("fair-website"), QStringLiteral("city-portal")};
    // sizeof counts the terminating null, hence the minus 1: 6 characters are cut, and
    // "pages/weather" leaves "weather". The cut comes before the prefix is checked, so name means
    // something only once the next test has passed. Names must match in full; "pages/weather/" is
    // not a page.
    const QString name = request.path.mid(qsizetype(sizeof("pages/") - 1));
    if (!request.path.startsWith(u"pages/") || !kPages.contains(name))
        return std::nullopt;
    // Any other value, or no "lang" at all, gives the Chinese page.
    const bool isEn = request.queryItem(QStringLiteral("lang")) == u"en";
    // A page name absent from the content gives an empty object, and the page is then served with
    // blank texts rather than refused.
    const QJsonObject texts = content.load(QStringLiteral("outside-pages"), isEn)[name].toObject();
    if (name == u"weather")
        return weatherPage(content, texts, isEn);
    if (name == u"translate")
        return translatePage(texts, isEn);
    if (name == u"chat")
        return chatPage(texts, isEn);
    // Serves official-app, fair-website and city-portal. Their body is HTML in the content itself,
    // so it is passed on without esc().
    return PhonePage::html(isEn, texts[u"title"].toString(), texts[u"body"].toString());
}

} // namespace sample
