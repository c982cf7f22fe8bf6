#pragma once

#include "app/shell/LocalizedText.h"

#include <QString>

// The "label: value" lines of the card rows and pages, with the colon of the interface language.
class CardInfoLine {
public:
    static QString line(const QString &label, const QString &value) {
        return label + LocalizedText(QStringLiteral("：")) + value;
    }
};
