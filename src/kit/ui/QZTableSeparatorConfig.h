#pragma once

#include <QColor>
#include <QMarginsF>

// The row's own bottom line. Insets are Qt's (left, top, right, bottom).
struct QZTableSeparatorConfig {
    QMarginsF edgeInsets;
    qreal height = 0.5;
    QColor color{244, 244, 244};
    bool hidden = false;
};
