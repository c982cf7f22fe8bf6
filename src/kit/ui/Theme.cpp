#include "kit/ui/Theme.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

QColor Theme::accent(qreal alpha) {
    return ui::Color::rgb(77, 184, 158, alpha);
}

QColor Theme::text(qreal alpha) {
    return ui::Color::rgb(51, 51, 51, alpha);
}

QColor Theme::secondaryText(qreal alpha) {
    return ui::Color::rgb(153, 153, 153, alpha);
}

QColor Theme::paleGrey(qreal alpha) {
    return ui::Color::rgb(242, 242, 242, alpha);
}

QColor Theme::tabTitle(qreal alpha) {
    return ui::Color::rgb(79, 79, 79, alpha);
}

QColor Theme::darkTitle(qreal alpha) {
    return ui::Color::rgb(27, 37, 45, alpha);
}

QColor Theme::slider(qreal alpha) {
    return ui::Color::rgb(255, 192, 66, alpha);
}

QFont Theme::regular(qreal size) {
    return ui::Font::named(kRegularName, size);
}

QFont Theme::medium(qreal size) {
    return ui::Font::named(kMediumName, size);
}

QFont Theme::semibold(qreal size) {
    return ui::Font::named(kSemiboldName, size);
}
