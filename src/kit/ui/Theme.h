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
    static QColor text(qreal alpha = 1.0);          // (51, 51, 51): titles and body text
    static QColor secondaryText(qreal alpha = 1.0); // (153, 153, 153): times, hints, details
    static QColor paleGrey(qreal alpha = 1.0);      // (242, 242, 242): page grounds and lines
    static QColor tabTitle(qreal alpha = 1.0);      // (79, 79, 79): a tab's title
    static QColor darkTitle(qreal alpha = 1.0);     // (27, 37, 45): a selected tab's title
    static QColor slider(qreal alpha = 1.0);        // (255, 192, 66): the menus' slider

    static QFont regular(qreal size);
    static QFont medium(qreal size);
    static QFont semibold(qreal size);
};
