#pragma once

#include "platform/model/JsonReader.h"
#include "platform/model/RecordTraits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QPair>
#include <QVariantMap>
#include <algorithm>
#include <array>
#include <bitset>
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

    // Bytes that are not a JSON object give no record. The bytes are read once, straight into
    // the record; what that reading is not sure of is parsed by QJsonDocument and mapped.
    template <Record T> static std::optional<T> fromJsonBytes(const QByteArray &bytes) {
        {
            JsonReader reader(bytes);
            if (reader.peek() == JsonReader::Kind::Object) {
                T record{};
                readObject(record, reader);
                if (!reader.failed() && reader.atEnd())
                    return record;
            }
        }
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
    // The fields of T by key and a reader for each: made once per record type. Keys are sorted
    // by length first, so most comparisons end without looking at the text.
    template <Record T> struct FieldIndex {
        using Members = decltype(memberDescriptors<T>());
        static constexpr std::size_t kCount = boost::mp11::mp_size<Members>::value;
        struct Entry {
            std::string_view key;
            int member;
        };
        std::array<std::string_view, kCount> keys{}; // in declaration order
        std::array<Entry, kCount> byKey{};
        std::array<bool (*)(T &, JsonReader &), kCount> read{};

        static bool before(std::string_view a, std::string_view b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        }
        FieldIndex() {
            int i = 0;
            boost::mp11::mp_for_each<Members>([&](auto member) {
                using D = decltype(member);
                const QLatin1StringView key = keyFor<T>(D::name);
                keys[i] = std::string_view(key.data(), std::size_t(key.size()));
                byKey[i] = {keys[i], i};
                read[i] = [](T &record, JsonReader &reader) {
                    return readFrom(record.*D::pointer, reader);
                };
                ++i;
            });
            std::sort(byKey.begin(), byKey.end(),
                      [](const Entry &a, const Entry &b) { return before(a.key, b.key); });
        }
        // The member of a key, or -1; replies mostly list keys in the record's order, so the
        // member after the last one found is tried first.
        int find(std::string_view key, int hint) const {
            if (hint >= 0 && std::size_t(hint) < kCount && keys[std::size_t(hint)] == key)
                return hint;
            const auto it = std::lower_bound(
                byKey.begin(), byKey.end(), key,
                [](const Entry &e, std::string_view k) { return before(e.key, k); });
            return it != byKey.end() && it->key == key ? it->member : -1;
        }
        static const FieldIndex &shared() {
            static const FieldIndex index;
            return index;
        }
    };

    // At an object: its members into the record. A key that comes twice fails the reading, as
    // QJsonDocument keeps only the last of them.
    template <Record T> static void readObject(T &record, JsonReader &reader) {
        using Index = FieldIndex<T>;
        const Index &index = Index::shared();
        constexpr bool kHooked = requires {
            record.fieldAssigned(std::string_view{});
        };
        // With a hook, which may read fields taken before it, values are read in the reply's
        // order into a staging record, then moved in and announced in declaration order.
        std::conditional_t<kHooked, T, char> staged{};
        T &target = [&]() -> T & {
            if constexpr (kHooked)
                return staged;
            else
                return record;
        }();
        std::bitset<Index::kCount> seen, taken;
        reader.enterObject();
        std::string_view key;
        int hint = 0;
        for (bool first = true; reader.nextMember(first, key);) {
            const int i = index.find(key, hint);
            if (i < 0) {
                reader.skipValue();
                continue;
            }
            hint = i + 1;
            if (seen.test(std::size_t(i))) {
                reader.fail();
                return;
            }
            seen.set(std::size_t(i));
            if (index.read[std::size_t(i)](target, reader))
                taken.set(std::size_t(i));
        }
        if constexpr (kHooked) {
            if (reader.failed())
                return;
            boost::mp11::mp_for_each<boost::mp11::mp_iota_c<Index::kCount>>([&](auto i) {
                if (!taken.test(i))
                    return;
                using D = boost::mp11::mp_at_c<typename Index::Members, i>;
                record.*D::pointer = std::move(staged.*D::pointer);
                record.fieldAssigned(D::name);
            });
        }
    }

    // The value at the reader into the field, with the same conversions as readValue.
    template <class F> static bool readFrom(F &field, JsonReader &reader) {
        using Kind = JsonReader::Kind;
        if constexpr (Record<F>) {
            if (reader.peek() != Kind::Object) {
                reader.skipValue();
                return false;
            }
            field = F{};
            readObject(field, reader);
            return true;
        } else if constexpr (IsList<F>::value) {
            using E = typename IsList<F>::Element;
            if (reader.peek() != Kind::Array) {
                reader.skipValue();
                return false;
            }
            F list;
            reader.enterArray();
            for (bool first = true; reader.nextElement(first);) {
                if constexpr (Record<E>) {
                    if (reader.peek() == Kind::Object)
                        readObject(list.emplace_back(), reader);
                    else
                        reader.skipValue();
                } else {
                    E converted{};
                    if (readFrom(converted, reader))
                        list.append(std::move(converted));
                }
            }
            field = std::move(list);
            return true;
        } else if constexpr (IsOptional<F>::value) {
            typename IsOptional<F>::Value converted{};
            if (!readFrom(converted, reader))
                return false;
            field = std::move(converted);
            return true;
        } else if constexpr (std::is_same_v<F, QJsonValue>) {
            return readValue(field, reader.readJsonValue());
        } else {
            JsonScalar scalar = reader.readScalar();
            return takeScalar(field, scalar);
        }
    }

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

    // Each returns whether the JSON value was taken into the field. The lenient conversions of
    // scalars are the takeScalar ones; a text may be moved out of the scalar.
    static bool takeScalar(QString &field, JsonScalar &value);
    static bool takeScalar(qint64 &field, JsonScalar &value);
    static bool takeScalar(int &field, JsonScalar &value);
    static bool takeScalar(double &field, JsonScalar &value);
    static bool takeScalar(bool &field, JsonScalar &value);
    template <class F>
    static bool readValue(F &field, const QJsonValue &value) requires
        requires(F &f, JsonScalar &s) {
        takeScalar(f, s);
    }
    {
        JsonScalar scalar = JsonScalar::of(value);
        return takeScalar(field, scalar);
    }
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
