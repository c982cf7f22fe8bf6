#pragma once

#include <QString>

// The "label：value" lines of the card rows and pages (a full-width colon).
class CardInfoLine {
public:
    static QString line(const QString &label, const QString &value) {
        return QStringLiteral("%1：%2").arg(label, value);
    }
};
