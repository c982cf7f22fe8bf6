#pragma once

#include <QList>
#include <QString>
#include <boost/describe.hpp>
#include <optional>
#include <string_view>
#include <type_traits>

namespace model {

// A record is a plain aggregate described with BOOST_DESCRIBE_STRUCT; its field names are the
// server's keys. A record may rename keys with
//   static constexpr std::array<model::KeyMapping, N> kKeyMappings{{{"field", "server_key"}}};
// and may react to mapped fields with `void fieldAssigned(std::string_view field)`.
struct KeyMapping {
    std::string_view field;
    std::string_view key;
};

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<QList<T>> : std::true_type { using Element = T; };

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type { using Value = T; };

// Keys are ASCII, so a key is a view of the name: looking it up makes no string.
template <class T> QLatin1StringView keyFor(std::string_view field) {
    if constexpr (requires { T::kKeyMappings; }) {
        for (const KeyMapping &mapping : T::kKeyMappings) {
            if (mapping.field == field)
                return QLatin1StringView(mapping.key.data(), qsizetype(mapping.key.size()));
        }
    }
    return QLatin1StringView(field.data(), qsizetype(field.size()));
}

template <class T> constexpr auto memberDescriptors() {
    using namespace boost::describe;
    return describe_members<T, mod_public | mod_inherited>{};
}

} // namespace model
