#pragma once

#include "platform/model/RecordTraits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QPair>
#include <QVariantMap>
#include <boost/mp11/algorithm.hpp>

namespace model {

using FormPairs = QList<QPair<QString, QString>>;

// The one mapper between records and their outside forms: JSON replies, form fields, archives.
//
// JSON -> record is lenient the way the service needs it: a number into a text field becomes its
// decimal text, numeric text into a number field becomes the number, arrays map element by element,
// unknown keys are ignored and absent keys keep the field's default.
//
// Record -> JSON leaves out fields without a value (a null QString, an empty std::optional) and
// always writes numbers and booleans.
class RecordMapper {
public:
    template <Record T> static T fromJson(const QJsonObject &object) {
        T record{};
        assign(record, object);
        return record;
    }

    // Bytes that are not a JSON object give no record.
    template <Record T> static std::optional<T> fromJsonBytes(const QByteArray &bytes) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return std::nullopt;
        return fromJson<T>(document.object());
    }

    template <Record T> static void assign(T &record, const QJsonObject &object) {
        boost::mp11::mp_for_each<decltype(memberDescriptors<T>())>([&](auto member) {
            const auto it = object.constFind(keyFor<T>(member.name));
            if (it == object.constEnd())
                return;
            if (readField(record.*member.pointer, *it)) {
                if constexpr (requires { record.fieldAssigned(std::string_view{}); })
                    record.fieldAssigned(member.name);
            }
        });
    }

    template <Record T> static QJsonObject toJson(const T &record) {
        QJsonObject object;
        boost::mp11::mp_for_each<decltype(memberDescriptors<T>())>([&](auto member) {
            if (auto value = writeValue(record.*member.pointer))
                object.insert(keyFor<T>(member.name), *value);
        });
        return object;
    }

    template <Record T> static QVariantMap toVariantMap(const T &record) {
        return toJson(record).toVariantMap();
    }

    // The archive of a record is its JSON form, keyed by field names.
    template <Record T> static QVariantMap toArchive(const T &record) {
        return toVariantMap(record);
    }
    template <Record T> static T fromArchive(const QVariantMap &archive) {
        return fromJson<T>(QJsonObject::fromVariantMap(archive));
    }

    template <Record T> static FormPairs toForm(const T &record) {
        return formPairs(toVariantMap(record));
    }

    // Form pairs of a field map: names in ascending order, arrays as "name[]" per element in array
    // order, nested maps as "name[key]".
    static FormPairs formPairs(const QVariantMap &fields);

private:
    // Text is read straight from the object, without a copy of the value in between.
    template <class F> static bool readField(F &field, QJsonValueConstRef value) {
        if constexpr (std::is_same_v<F, QString>) {
            if (value.isString()) {
                field = value.toString();
                return true;
            }
        }
        return readValue(field, QJsonValue(value));
    }

    // Each returns whether the JSON value was taken into the field.
    static bool readValue(QString &field, const QJsonValue &value);
    static bool readValue(qint64 &field, const QJsonValue &value);
    static bool readValue(int &field, const QJsonValue &value);
    static bool readValue(double &field, const QJsonValue &value);
    static bool readValue(bool &field, const QJsonValue &value);
    static bool readValue(QJsonValue &field, const QJsonValue &value);

    template <class V> static bool readValue(std::optional<V> &field, const QJsonValue &value) {
        V converted{};
        if (!readValue(converted, value))
            return false;
        field = std::move(converted);
        return true;
    }

    template <class E> static bool readValue(QList<E> &field, const QJsonValue &value) {
        if (!value.isArray())
            return false;
        const QJsonArray array = value.toArray();
        QList<E> list;
        list.reserve(array.size());
        for (const QJsonValue &element : array) {
            if constexpr (Record<E>) {
                // Records are filled in place: no record is made only to be moved.
                if (element.isObject())
                    assign(list.emplace_back(), element.toObject());
            } else {
                E converted{};
                if (readValue(converted, element))
                    list.append(std::move(converted));
            }
        }
        field = std::move(list);
        return true;
    }

    template <Record R> static bool readValue(R &field, const QJsonValue &value) {
        if (!value.isObject())
            return false;
        field = R{};
        assign(field, value.toObject());
        return true;
    }

    static std::optional<QJsonValue> writeValue(const QString &field);
    static std::optional<QJsonValue> writeValue(qint64 field) { return QJsonValue(field); }
    static std::optional<QJsonValue> writeValue(int field) { return QJsonValue(field); }
    static std::optional<QJsonValue> writeValue(double field) { return QJsonValue(field); }
    static std::optional<QJsonValue> writeValue(bool field) { return QJsonValue(field); }
    static std::optional<QJsonValue> writeValue(const QJsonValue &field);

    template <class V> static std::optional<QJsonValue> writeValue(const std::optional<V> &field) {
        if (!field)
            return std::nullopt;
        return writeValue(*field);
    }

    template <class E> static std::optional<QJsonValue> writeValue(const QList<E> &field) {
        QJsonArray array;
        for (const E &element : field) {
            if (auto value = writeValue(element))
                array.append(*value);
        }
        return QJsonValue(array);
    }

    template <Record R> static std::optional<QJsonValue> writeValue(const R &field) {
        return QJsonValue(toJson(field));
    }
};

} // namespace model
