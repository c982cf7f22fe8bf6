#pragma once

#include <QtGlobal>

class QString;
class QWidget;
namespace ui {
class Label;
}

// The centred white texts of the card pictures (the card detail header, the paging cards).
class CardWhiteLabel {
public:
    static constexpr qreal kNameSize = 16; // the card's name, one line
    static constexpr qreal kTextSize = 12; // validity, phone and address
    // Their layout under the card's round icon, shared by the card lists' rows too.
    static constexpr qreal kIconSize = 64;
    static constexpr qreal kSideInset = 22;
    static constexpr qreal kNameGap = 15;     // icon to name
    static constexpr qreal kValidityGap = 35; // name to validity
    static constexpr qreal kLineGap = 15;     // between the text lines

    // `lines` as for ui::Label::setNumberOfLines (0: as many as the text needs).
    static ui::Label *make(const QString &font, qreal size, int lines, QWidget *parent);
};
