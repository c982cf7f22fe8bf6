/*
 * Pins a row's card and the card's picture with anchor constraints; the right inset is negative
 * because offsets grow to the right and downwards.
 */
#include "app/components/CardRowLayout.h"

#include "platform/ui/layout/AnchorLayout.h"

namespace CardRowLayout {

void placeCard(QWidget *card, QWidget *row) {
    ui::AnchorLayout::make(card, [row](ui::ConstraintMaker &make) {
        make.left().top().equalTo(row).offset(kCardInset);
        make.right().equalTo(row).offset(-kCardInset);
        // No offset here: between stacked rows the gap is the next row's top inset alone.
        make.bottom().equalTo(row);
    });
}

void placeIcon(QWidget *icon, QWidget *card) {
    ui::AnchorLayout::make(icon, [card](ui::ConstraintMaker &make) {
        make.left().top().equalTo(card).offset(kIconInset);
        make.width().height().equalTo(kIconSize);
    });
}

} // namespace CardRowLayout
