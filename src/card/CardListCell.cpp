/*
 * Lays out a large coupon card, centred and in white. The shared base creates and fills the views;
 * this class gives the style and the positions. Logo and title hang from the top, the claim button
 * stands on the bottom, and the three text lines are grouped around the middle of the cell.
 */
#include "card/CardListCell.h"

#include "card/CardClaimButton.h"
#include "card/CardWhiteLabel.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kIconTop = 30;
constexpr qreal kTitleGap = 15;
constexpr qreal kTextNarrower = 40;
constexpr qreal kButtonWidth = 150;
constexpr qreal kButtonHeight = 50;
constexpr qreal kButtonBottom = 30;
} // namespace

CardListCell::CardListCell(QWidget *parent)
    : ui::CollectionViewCell(parent) {
    createUI();
}

void CardListCell::createUI() {
    Style style;
    style.titleColor = Qt::white;
    style.titleFontSize = 16;
    style.textColor = Qt::white;
    style.textFontSize = 12;
    style.centred = true;
    style.iconRadius = CardWhiteLabel::kIconSize / 2;
    style.buttonFontSize = 14;
    // Half the height of 50 gives a radius of 25, so the button's ends are fully round.
    style.buttonRadius = kButtonHeight / 2;
    // This must come before the layout, because the accessors used below return null until the
    // views are created.
    createCouponViews(this, style);

    ui::AnchorLayout::make(imgvBG(), [&](ui::ConstraintMaker &m) { m.edges().equalTo(this); });
    ui::AnchorLayout::make(imgvIcon(), [&](ui::ConstraintMaker &m) {
        m.centerX().equalTo(this);
        m.top().equalTo(this).offset(kIconTop);
        m.size().equalTo(QSizeF(CardWhiteLabel::kIconSize, CardWhiteLabel::kIconSize));
    });
    ui::AnchorLayout::make(labTitle(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(imgvIcon())).offset(kTitleGap);
        // Centred and 40 narrower than the cell, the text keeps 20 free on each side: a cell 300
        // wide leaves 260.
        m.width().equalTo(this).offset(-kTextNarrower);
        m.centerX().equalTo(this);
    });
    // The phone line holds the exact centre and carries the other two: validity is tied to its top
    // and address to its bottom, so a taller phone text pushes both outwards.
    ui::AnchorLayout::make(labTel(), [&](ui::ConstraintMaker &m) {
        m.center().equalTo(this);
        m.width().equalTo(this).offset(-kTextNarrower);
    });
    ui::AnchorLayout::make(labTime(), [&](ui::ConstraintMaker &m) {
        m.bottom().equalTo(ui::Anchor::top(labTel())).offset(-CardWhiteLabel::kLineGap);
        m.width().equalTo(this).offset(-kTextNarrower);
        m.centerX().equalTo(this);
    });
    ui::AnchorLayout::make(labAddress(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(labTel())).offset(CardWhiteLabel::kLineGap);
        m.width().equalTo(this).offset(-kTextNarrower);
        m.centerX().equalTo(this);
    });
    ui::AnchorLayout::make(btnGet(), [&](ui::ConstraintMaker &m) {
        m.centerX().equalTo(this);
        m.bottom().equalTo(this).offset(-kButtonBottom);
        m.size().equalTo(QSizeF(kButtonWidth, kButtonHeight));
    });
}
