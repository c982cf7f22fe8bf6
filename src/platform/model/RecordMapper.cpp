#include "platform/model/RecordMapper.h"

#include <algorithm>
#include <cmath>

namespace model {
namespace {

// Whole numbers go through qint64 so that they come out as plain digits: 1000000.0 gives
// "1000000", where the shortest 'g' form would give "1e+06". The bound lies below 2^53, so the
// cast is exact. Fractions, huge values, infinities and NaN take the last line; 0.5 gives "0.5".
QString numberText(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 9.0e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The integer part of a real; nothing when it does not fit a qint64 (or is not a number).
std::optional<qint64> integerOfReal(double real) {
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // The upper bound is strict because 2^63 itself is one more than a qint64 holds; casting it
    // would be undefined.
    if (!(real >= -kLimit && real < kLimit))
        return std::nullopt;
    return qint64(real);
}

// Integer of a numeric text: "12" and " 12 " give 12, "12.7" gives 12, other text and numbers
// out of range give nothing.
std::optional<qint64> integerOfText(const QString &text) {
    bool ok = false;
    const QString trimmed = text.trimmed();
    // Whole text is tried as an integer first because a double would round long numbers:
    // "9007199254740993" keeps its last digit here.
    const qint64 integer = trimmed.toLongLong(&ok);
    if (ok)
        return integer;
    const double real = trimmed.toDouble(&ok);
    return ok ? integerOfReal(real) : std::nullopt;
}

QString scalarText(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        // QVariant's own text for a boolean would be "true" or "false", so this case must come
        // before the default one.
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    default:
        return value.toString();
    }
}

// Recurses with the name built so far: {"a": {"b": [1, 2]}} gives a[b][]=1 and a[b][]=2. The
// outermost call passes an empty name, which leaves top-level keys without brackets. An empty map
// or list adds no pair at all, and neither does a null.
void appendPairs(FormPairs &pairs, const QString &name, const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        QStringList keys = map.keys();
        std::sort(keys.begin(), keys.end());
        for (const QString &key : keys)
            appendPairs(pairs, name.isEmpty() ? key : name + u'[' + key + u']', map.value(key));
        break;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        for (const QVariant &element : value.toList())
            appendPairs(pairs, name + QStringLiteral("[]"), element);
        break;
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        break;
    default:
        pairs.append({name, scalarText(value)});
    }
}

} // namespace

FormPairs RecordMapper::formPairs(const QVariantMap &fields) {
    FormPairs pairs;
    appendPairs(pairs, QString(), fields);
    return pairs;
}

bool RecordMapper::takeScalar(QString &field, JsonScalar &value) {
    switch (value.kind) {
    case JsonScalar::Kind::String:
        field = std::move(value.text);
        return true;
    case JsonScalar::Kind::Integer:
        field = numberText(double(value.integer));
        return true;
    case JsonScalar::Kind::Real:
        field = numberText(value.real);
        return true;
    case JsonScalar::Kind::Bool:
        field = value.boolean ? QStringLiteral("1") : QStringLiteral("0");
        return true;
    default:
        return false;
    }
}

bool RecordMapper::takeScalar(qint64 &field, JsonScalar &value) {
    switch (value.kind) {
    case JsonScalar::Kind::Integer:
        field = value.integer;
        return true;
    case JsonScalar::Kind::Real: {
        const auto integer = integerOfReal(value.real); // out of range: not taken
        if (integer)
            field = *integer;
        return integer.has_value();
    }
    case JsonScalar::Kind::String:
        if (const auto integer = integerOfText(value.text)) {
            field = *integer;
            return true;
        }
        return false;
    case JsonScalar::Kind::Bool:
        field = value.boolean ? 1 : 0;
        return true;
    default:
        return false;
    }
}

bool RecordMapper::takeScalar(int &field, JsonScalar &value) {
    qint64 wide = 0;
    if (!takeScalar(wide, value))
        return false;
    field = int(wide);
    return true;
}

bool RecordMapper::takeScalar(double &field, JsonScalar &value) {
    bool ok = true;
    switch (value.kind) {
    case JsonScalar::Kind::Integer:
        field = double(value.integer);
        return true;
    case JsonScalar::Kind::Real:
        field = value.real;
        return true;
    case JsonScalar::Kind::String: {
        const double real = value.text.trimmed().toDouble(&ok);
        if (ok)
            field = real;
        return ok;
    }
    case JsonScalar::Kind::Bool:
        field = value.boolean ? 1.0 : 0.0;
        return true;
    default:
        return false;
    }
}

bool RecordMapper::takeScalar(bool &field, JsonScalar &value) {
    switch (value.kind) {
    case JsonScalar::Kind::Bool:
        field = value.boolean;
        return true;
    case JsonScalar::Kind::Integer:
        field = value.integer != 0;
        return true;
    case JsonScalar::Kind::Real:
        field = value.real != 0.0;
        return true;
    case JsonScalar::Kind::String: {
        const QString text = value.text.trimmed().toLower();
        if (text == u"true" || text == u"yes") {
            field = true;
            return true;
        }
        if (text == u"false" || text == u"no") {
            field = false;
            return true;
        }
        if (const auto integer = integerOfText(text)) {
            field = *integer != 0;
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

bool RecordMapper::readValue(QJsonValue &field, const QJsonValue &value) {
    if (value.isNull() || value.isUndefined())
        return false;
    field = value;
    return true;
}

std::optional<QJsonValue> RecordMapper::writeValue(const QString &field) {
    // Tests for null, not for empty: a field set to "" is still written, and toForm then makes a
    // pair with an empty value.
    if (field.isNull())
        return std::nullopt;
    return QJsonValue(field);
}

std::optional<QJsonValue> RecordMapper::writeValue(const QJsonValue &field) {
    // The list writer drops elements without a value as well, so a null inside a list of JSON
    // values shortens the written array.
    if (field.isNull() || field.isUndefined())
        return std::nullopt;
    return field;
}

} // namespace model
