#include "kit/ui/Theme.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

QColor Theme::accent(qreal alpha) {
    return ui::Color::rgb(77, 184, 158, alpha);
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
