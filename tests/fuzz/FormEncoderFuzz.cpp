// A record filled from the fuzz input encodes to a form body whose pairs decode back to the same
// values: texts (null = absent, empty kept), integers, optional numbers, flags, reals, lists and
// a nested record.
#include "FuzzInput.h"
#include "FuzzTarget.h"

#include "platform/model/FormEncoder.h"
#include "platform/model/RecordMapper.h"

#include <QMultiMap>
#include <cmath>

namespace {

struct FuzzPlace {
    QString city;
    qint64 zip = 0;
    bool operator==(const FuzzPlace &) const = default;
};
BOOST_DESCRIBE_STRUCT(FuzzPlace, (), (city, zip))

struct FuzzForm {
    QString name;
    QString note;
    qint64 count = 0;
    std::optional<qint64> is_app;
    bool flag = false;
    double latitude = 0.0;
    QList<QString> tags;
    QList<qint64> ids;
    FuzzPlace place;
    bool operator==(const FuzzForm &) const = default;
};
BOOST_DESCRIBE_STRUCT(FuzzForm, (), (name, note, count, is_app, flag, latitude, tags, ids, place))

FuzzForm formOf(FuzzInput &in) {
    FuzzForm form;
    form.name = in.text();
    form.note = in.text(200);
    form.count = in.integral<qint64>();
    if (in.byte() % 2)
        form.is_app = in.integral<qint64>();
    form.flag = in.byte() % 2;
    form.latitude = in.integral<double>();
    if (!std::isfinite(form.latitude))
        form.latitude = 0.0; // a form carries no NaN or infinity
    for (int n = in.byte() % 5; n > 0; --n) {
        const QString tag = in.text();
        if (!tag.isNull()) // a null text in a list has no value to send
            form.tags << tag;
    }
    for (int n = in.byte() % 5; n > 0; --n)
        form.ids << in.integral<qint64>();
    form.place.city = in.text();
    form.place.zip = in.integral<qint64>();
    return form;
}

// The server's side: split at "&" and the first "=", then percent-decode as UTF-8.
QMultiMap<QString, QString> decode(const QByteArray &body) {
    QMultiMap<QString, QString> pairs;
    if (body.isEmpty())
        return pairs;
    for (const QByteArray &pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        FUZZ_CHECK(eq > 0);
        pairs.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(eq))),
                     QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(eq + 1))));
    }
    return pairs;
}

qint64 integer(const QString &text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    FUZZ_CHECK(ok);
    return value;
}

// The record the pairs describe; texts absent from the pairs stay null.
FuzzForm formOf(const QMultiMap<QString, QString> &pairs) {
    FuzzForm form;
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        if (key == u"name")
            form.name = value;
        else if (key == u"note")
            form.note = value;
        else if (key == u"count")
            form.count = integer(value);
        else if (key == u"is_app")
            form.is_app = integer(value);
        else if (key == u"flag") {
            FUZZ_CHECK(value == u"1" || value == u"0");
            form.flag = value == u"1";
        } else if (key == u"latitude") {
            bool ok = false;
            form.latitude = value.toDouble(&ok);
            FUZZ_CHECK(ok);
        } else if (key == u"place[city]")
            form.place.city = value;
        else if (key == u"place[zip]")
            form.place.zip = integer(value);
        else
            FUZZ_CHECK(key == u"tags[]" || key == u"ids[]");
    }
    // QMultiMap keeps the values of one key newest first; the form sends them in list order.
    for (const QString &tag : pairs.values(QStringLiteral("tags[]")))
        form.tags.prepend(tag);
    for (const QString &id : pairs.values(QStringLiteral("ids[]")))
        form.ids.prepend(integer(id));
    return form;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput in(data, size);
    const FuzzForm form = formOf(in);
    const QByteArray body = model::FormEncoder::encode(model::RecordMapper::toForm(form));
    for (const char c : body)
        FUZZ_CHECK(c > ' ' && c < 0x7f && c != '+' && c != '#');
    const FuzzForm decoded = formOf(decode(body));
    FUZZ_CHECK(decoded == form);
    // QString's == takes null for empty; the form must keep them apart.
    FUZZ_CHECK(decoded.name.isNull() == form.name.isNull());
    FUZZ_CHECK(decoded.note.isNull() == form.note.isNull());
    FUZZ_CHECK(decoded.place.city.isNull() == form.place.city.isNull());
    return 0;
}
