#pragma once

#include <QString>

// Conversions between the texts that carry item ids and slots and the integers some requests send.
class ContentId {
public:
    // The leading decimal value of a text ("12", " 12abc" -> 12; "", "abc" -> 0), clamped to
    // the qint64 range, the way the service's integer fields read an id.
    static qint64 leadingInteger(const QString &text);
};
