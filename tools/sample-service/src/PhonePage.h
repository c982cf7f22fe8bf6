#pragma once

#include <QByteArray>
#include <QString>

namespace sample {

// Every HTML page the service serves is laid out for the app's 375-point web view: the app's
// sans CJK font stack, a light background, readable margins. `body` is our own HTML.
class PhonePage {
public:
    static QByteArray html(bool isEn, const QString &title, const QString &body,
                           const QString &extraStyle = {});
    static QByteArray notFound(bool isEn);
    // An HTML fragment of the content (`content` of a record, which the app shows in its web
    // view as it stands) made a page of its own; an empty fragment stays empty.
    static QString document(bool isEn, const QString &fragment);
};

} // namespace sample
