#pragma once

#include <QFont>
#include <QString>

namespace ui {

// Fonts by the phone's names: "PingFangSC-Regular/Medium/Semibold" resolve to the CJK fallback
// face of the machine at the same size and weight; other names to the system font.
class Font {
public:
    static inline const QString kRegularName = QStringLiteral("PingFangSC-Regular");
    static inline const QString kMediumName = QStringLiteral("PingFangSC-Medium");
    static inline const QString kSemiboldName = QStringLiteral("PingFangSC-Semibold");

    static QFont named(const QString &name, qreal size);
    static QFont system(qreal size, QFont::Weight weight = QFont::Normal);
    static QFont boldSystem(qreal size) { return system(size, QFont::Bold); }
    static QString cjkFamily();
};

} // namespace ui
