/*
 * Builds a white, centred label that starts empty, with the font, size, line count and parent the
 * caller gives.
 */
#include "card/CardWhiteLabel.h"

#include "kit/ui/UIKitFactory.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

ui::Label *CardWhiteLabel::make(const QString &font, qreal size, int lines, QWidget *parent) {
    ui::Label *label =
        UIKitFactory::labelWithText({}, Qt::white, ui::Font::named(font, size), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setNumberOfLines(lines);
    return label;
}
