/*
 * Wraps a piece of HTML in one shared frame of head, viewport, base style and body. notFound() and
 * document() both go through html(), so a change to the frame or style reaches them too. The
 * language flag sets the lang attribute and the font order.
 */
#include "PhonePage.h"

namespace sample {

namespace {

// %1 marks the place of the font list and is the only placeholder; the other percent signs are
// CSS.
const QString kStyle = QStringLiteral(
    "*{box-sizing:border-box}"
    "html{-webkit-text-size-adjust:100%}"
    "body{margin:0;padding:16px 18px 28px;background:#f7f8fa;color:#333;"
    "font-family:%1;font-size:15px;line-height:1.7;word-wrap:break-word;overflow-wrap:anywhere}"
    "h1{font-size:20px;line-height:1.4;margin:4px 0 10px;color:#1b252d}"
    "h2{font-size:18px;line-height:1.4;margin:18px 0 8px;color:#1b252d}"
    "h3{font-size:16px;line-height:1.4;margin:16px 0 6px;color:#1b252d}"
    "p{margin:0 0 12px}"
    "ul,ol{margin:0 0 12px;padding-left:20px}"
    "li{margin:0 0 4px}"
    "a{color:#1f6fd1;text-decoration:none}"
    "img{display:block;max-width:100%;height:auto;border-radius:8px;margin:0 0 14px}"
    "table{border-collapse:collapse;width:100%;margin:0 0 12px;font-size:14px}"
    "td,th{border-bottom:1px solid #e6e8eb;padding:8px 4px;text-align:left;vertical-align:top}"
    ".card{background:#fff;border-radius:10px;padding:14px 16px;margin:0 0 14px;"
    "box-shadow:0 1px 2px rgba(0,0,0,.05)}"
    ".card>:first-child{margin-top:0}.card>:last-child{margin-bottom:0}"
    ".lead{color:#555}"
    ".meta{list-style:none;padding:0;color:#555;font-size:14px}"
    ".meta li{padding:2px 0}"
    ".muted{color:#666;font-size:13px}");

// The app's sans faces: Chinese text in the CJK face; English in a Latin face first, so its
// punctuation keeps Latin widths.
const QString kChineseFonts = QStringLiteral(
    "\"PingFang SC\",\"Noto Sans CJK SC\",\"Source Han Sans SC\",\"Microsoft YaHei\","
    "sans-serif");
// Browsers choose a font per character, so Chinese text in an English page falls through to the
// CJK faces further down the list.
const QString kEnglishFonts =
    QStringLiteral("\"Helvetica Neue\",\"Noto Sans\",Arial,\"PingFang SC\",\"Noto Sans CJK SC\","
                   "sans-serif");

} // namespace

// Only title is escaped. body and extraStyle go in as they stand, so callers escape any text they
// put in them.
QByteArray PhonePage::html(bool isEn, const QString &title, const QString &body,
                           const QString &extraStyle) {
    // The font list is filled in before the outer arg() call, which does not scan inserted text
    // for placeholders. extraStyle follows the base style, so its rules win at equal specificity.
    return QStringLiteral("<!doctype html><html lang=\"%1\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, "
                          "initial-scale=1, viewport-fit=cover\">"
                          "<title>%2</title><style>%3%4</style></head><body>%5</body></html>")
        .arg(isEn ? u"en" : u"zh-Hans", title.toHtmlEscaped(),
             QString(kStyle).replace(QStringLiteral("%1"), isEn ? kEnglishFonts : kChineseFonts),
             extraStyle, body)
        .toUtf8();
}

QByteArray PhonePage::notFound(bool isEn) {
    return html(isEn, isEn ? QStringLiteral("Not found") : QStringLiteral("页面不存在"),
                isEn ? QStringLiteral("<div class=\"card\"><p>This page does not exist.</p></div>")
                     : QStringLiteral("<div class=\"card\"><p>页面不存在。</p></div>"));
}

QString PhonePage::document(bool isEn, const QString &fragment) {
    // Needed because html() gives a full page even for an empty body, and the result would no
    // longer read as empty.
    if (fragment.isEmpty())
        return fragment;
    return QString::fromUtf8(html(isEn, QString(), fragment));
}

} // namespace sample
