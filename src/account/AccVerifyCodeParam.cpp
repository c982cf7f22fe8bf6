/*
 * Turns a numeric kind into the name the request sends.
 */
#include "account/AccVerifyCodeParam.h"

#include <array>

void AccVerifyCodeParam::setCType(qint64 kind) {
    // The service's names of the kinds 1 to 5.
    static constexpr std::array<const char *, 5> kTypes{"login", "reset", "register", "setphone",
                                                        "bindphone"};
    // Kind 3 reads index 2, "register"; 0 or 6 keeps `type`.
    if (kind >= 1 && kind <= qint64(kTypes.size()))
        type = QString::fromLatin1(kTypes[std::size_t(kind - 1)]);
}
