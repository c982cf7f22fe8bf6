#include "kit/ui/Theme.h"

#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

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
    // Close to formGround's 244 but a separate entry, so changing one grey leaves the other as it
    // is.
    return ui::Color::rgb(242, 242, 242, alpha);
}

QColor Theme::tabTitle(qreal alpha) {
    return ui::Color::rgb(79, 79, 79, alpha);
}

QColor Theme::darkTitle(qreal alpha) {
    return ui::Color::rgb(27, 37, 45, alpha);
}

QColor Theme::slider(qreal alpha) {
    // Taken from the menu bar's own default instead of being repeated here, so a slider coloured
    // through the theme matches one left at its default.
    return ui::PagedMenuBar::defaultSliderColor(alpha);
}

QColor Theme::detailText(qreal alpha) {
    return ui::Color::rgb(119, 119, 119, alpha);
}

QColor Theme::quietText(qreal alpha) {
    return ui::Color::rgb(136, 136, 136, alpha);
}

QColor Theme::cancelText(qreal alpha) {
    return ui::Color::rgb(146, 146, 146, alpha);
}

QColor Theme::gold(qreal alpha) {
    return ui::Color::rgb(153, 130, 85, alpha);
}

QColor Theme::price(qreal alpha) {
    return ui::Color::rgb(241, 89, 72, alpha);
}

QColor Theme::link(qreal alpha) {
    return ui::Color::rgb(69, 109, 203, alpha);
}

QColor Theme::slateGrey(qreal alpha) {
    return ui::Color::rgb(130, 136, 149, alpha);
}

QColor Theme::disabledTitle(qreal alpha) {
    return ui::Color::rgb(198, 189, 186, alpha);
}

QColor Theme::formGround(qreal alpha) {
    return ui::Color::rgb(244, 244, 244, alpha);
}

QColor Theme::currentDot(qreal alpha) {
    return ui::Color::rgb(182, 163, 120, alpha);
}

QColor Theme::pageDot() {
    // Takes no alpha, unlike the other colours: the first argument is the white level, the second
    // the fixed opacity.
    return ui::Color::white(1, 0.6);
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
