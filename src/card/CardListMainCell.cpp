/*
 * Lays out the coupon row of the card tab, with the claim button at the top right, the title to
 * its left, and the logo below the title with three text lines beside it. The base class creates
 * and fills the views, and this class supplies style and constraints. The texts are not centred,
 * as the style leaves that flag at its default.
 */
#include "card/CardListMainCell.h"

#include "card/CardClaimButton.h"
#include "kit/ui/Theme.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kBgTop = 20;
constexpr qreal kButtonWidth = 93;
constexpr qreal kButtonHeight = 30;
constexpr qreal kButtonRadius = 15;
constexpr qreal kButtonTop = 9;
constexpr qreal kRightInset = 29;
constexpr qreal kTitleTop = 35;
constexpr qreal kTitleLeft = 91;
constexpr qreal kTitleToButton = 10;
constexpr qreal kIconSize = 62;
constexpr qreal kIconRadius = 32;
constexpr qreal kIconLeft = 93;
constexpr qreal kIconTop = 16;
constexpr qreal kTextLeft = 10;
constexpr qreal kLineGap = 8;
// White on the dark coupon pictures, which the card zone's white text shares; grey text on
// them, or on a light coupon, stays below 4.5:1.
const QColor kTitleColor = Qt::white;
const QColor kTextColor = Qt::white;
} // namespace

CardListMainCell::CardListMainCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

void CardListMainCell::createUI() {
    Style style;
    style.titleColor = kTitleColor;
    style.titleFontSize = 14;
    style.textColor = kTextColor;
    style.textFontSize = 10;
    style.iconRadius = kIconRadius;
    style.buttonFontSize = 12;
    style.buttonRadius = kButtonRadius;
    // The views have to exist before the constraints below can refer to them.
    createCouponViews(this, style);

    ui::AnchorLayout::make(imgvBG(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(this).offset(Theme::kSideInset);
        m.right().equalTo(this).offset(-Theme::kSideInset);
        // The 20 above the coupon is the gap between rows: in a row of 150 the picture is 130 high
        // and ends at the row's bottom.
        m.top().equalTo(this).offset(kBgTop);
        m.bottom().equalTo(this);
    });
    ui::AnchorLayout::make(btnGet(), [&](ui::ConstraintMaker &m) {
        // Measured from the coupon and not from the cell, so the button starts 20 + 9 = 29 below
        // the top of the row.
        m.top().equalTo(imgvBG()).offset(kButtonTop);
        m.right().equalTo(this).offset(-kRightInset);
        m.size().equalTo(QSizeF(kButtonWidth, kButtonHeight));
    });
    ui::AnchorLayout::make(labTitle(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(this).offset(kTitleTop);
        m.left().equalTo(this).offset(kTitleLeft);
        // The title ends before the button, whatever the width. In a cell 375 wide the button
        // begins at 375 - 29 - 93 = 253, so the title runs from 91 to 243.
        m.right().equalTo(ui::Anchor::left(btnGet())).offset(-kTitleToButton);
    });
    ui::AnchorLayout::make(imgvIcon(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(this).offset(kIconLeft);
        // The logo follows the title's bottom, and the text lines follow the logo, so a taller
        // title moves them all down.
        m.top().equalTo(ui::Anchor::bottom(labTitle())).offset(kIconTop);
        m.size().equalTo(QSizeF(kIconSize, kIconSize));
    });
    // The validity line starts level with the logo's top and sets both side edges for phone and
    // address. In a cell 375 wide they run from 93 + 62 + 10 = 165 to 346.
    ui::AnchorLayout::make(labTime(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::right(imgvIcon())).offset(kTextLeft);
        m.top().equalTo(imgvIcon());
        m.right().equalTo(this).offset(-kRightInset);
    });
    ui::AnchorLayout::make(labTel(), [&](ui::ConstraintMaker &m) {
        m.left().right().equalTo(labTime());
        m.top().equalTo(ui::Anchor::bottom(labTime())).offset(kLineGap);
    });
    ui::AnchorLayout::make(labAddress(), [&](ui::ConstraintMaker &m) {
        m.left().right().equalTo(labTime());
        m.top().equalTo(ui::Anchor::bottom(labTel())).offset(kLineGap);
    });
}
