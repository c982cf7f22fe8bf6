#pragma once

class QWidget;

// Rows that show an item on a card: the card fills the row but a margin at the left, top and
// right, and the item's square picture sits in the card's top left corner.
namespace CardRowLayout {

constexpr int kCardInset = 15;
constexpr int kIconInset = 15;
constexpr int kIconSize = 95;
constexpr int kTextGap = 15;     // the picture to the texts
constexpr int kButtonInset = 10; // a button in the card's bottom right corner

void placeCard(QWidget *card, QWidget *row);
void placeIcon(QWidget *icon, QWidget *card);

} // namespace CardRowLayout
