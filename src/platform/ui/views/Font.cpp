/*
 * Builds fonts from a size and a weight or a name. named() splits the name at its first dash into
 * family and style, weightOf() turns the style into a weight, and names outside the PingFang
 * family end up in system().
 */
#include "platform/ui/views/Font.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace ui {
namespace {

constexpr auto kCjkFamily = "Noto Sans CJK SC";

// Case is ignored, and a missing or unknown style counts as normal weight.
QFont::Weight weightOf(const QString &style) {
    const QString s = style.toLower();
    if (s == u"ultralight" || s == u"thin")
        return QFont::ExtraLight;
    if (s == u"light")
        return QFont::Light;
    if (s == u"medium")
        return QFont::Medium;
    if (s == u"semibold")
        return QFont::DemiBold;
    if (s == u"bold")
        return QFont::Bold;
    return QFont::Normal;
}

} // namespace

QString Font::cjkFamily() {
    return QString::fromLatin1(kCjkFamily);
}

QFont Font::system(qreal size, QFont::Weight weight) {
    QFont font = QGuiApplication::font();
    // The CJK family comes second, so it serves the characters that the application's font lacks.
    font.setFamilies({font.family(), cjkFamily()});
    // Qt accepts only pixel sizes above 0, so a size of 0.3 becomes 1 rather than 0.
    font.setPixelSize(qMax(1, qRound(size)));
    font.setWeight(weight);
    return font;
}

QFont Font::named(const QString &name, qreal size) {
    const qsizetype dash = name.indexOf(u'-');
    const QString family = dash < 0 ? name : name.left(dash);
    const QString style = dash < 0 ? QString() : name.mid(dash + 1);
    if (family.startsWith(u"PingFang")) {
        QFont font(cjkFamily());
        font.setPixelSize(qMax(1, qRound(size)));
        font.setWeight(weightOf(style));
        return font;
    }
    return system(size, weightOf(style));
}

} // namespace ui
