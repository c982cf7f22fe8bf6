#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The colours and fonts the screens share, by name. A value only one view uses stays a named
// constant at the top of that view's file.
class Theme {
public:
    static inline const QString kRegularName = QStringLiteral("PingFangSC-Regular");
    static inline const QString kMediumName = QStringLiteral("PingFangSC-Medium");
    static inline const QString kSemiboldName = QStringLiteral("PingFangSC-Semibold");

    // The app's green: selected tabs, action buttons, links and tags.
    static QColor accent(qreal alpha = 1.0);

    static QFont regular(qreal size);
    static QFont medium(qreal size);
    static QFont semibold(qreal size);
};
