#pragma once

#include "platform/ui/views/AttributedText.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

// How one text of a settings row is shown; unset parts take the view's own defaults.
struct QZTableTextConfig {
    QString text;
    std::optional<QFont> font;
    QColor color; // invalid: the view's default
    // When set it replaces text (title and value label only).
    std::optional<ui::AttributedText> attString;
};
