/*
 * Lays out a picture with a white panel directly beneath it and places the title and count
 * buttons, which come from the base class, on that panel. Picture and panel are created by their
 * getters on first use, which happens in the constructor through createUI. When an item arrives,
 * this class fills in only the picture.
 */
#include "channel/ShoppingCell.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kImageTop = 20;
constexpr qreal kImageHeight = 175;
constexpr qreal kRadius = 8;
constexpr qreal kPanelHeight = 79; // reaches 5 past the row's bottom, hiding its lower corners
constexpr qreal kTitleTop = 15;
constexpr qreal kTimeTop = 11;
constexpr qreal kCollectGap = 16;
constexpr qreal kLookGap = 15;
} // namespace

// The member initializers have already set both view pointers to null when this body runs, so the
// getters' null tests hold.
ShoppingCell::ShoppingCell(QWidget *parent)
    : ChannelItemCell(parent) {
    createUI();
}

ui::ImageView *ShoppingCell::bgImg() {
    if (!m_bgImg) {
        m_bgImg = UIKitFactory::imageViewWithNamed(QString(), contentView());
        m_bgImg->setObjectName(QStringLiteral("bgImg"));
        ViewExtension::setRoundWithCorner(m_bgImg, kRadius);
    }
    return m_bgImg;
}

// The panel is opaque and covers the area where the title and buttons are placed, so it has to
// stay stacked beneath them.
ui::View *ShoppingCell::bgView() {
    if (!m_bgView) {
        m_bgView = UIKitFactory::viewWithColor(Qt::white, contentView());
        m_bgView->setObjectName(QStringLiteral("bgView"));
        ViewExtension::setRoundWithCorner(m_bgView, kRadius);
    }
    return m_bgView;
}

// Positions run downwards from the picture: it starts at 20 and is 175 high, so the panel starts
// at 195 and ends at 274, while the title starts at 195 + 15 = 210. Changing the picture's height
// moves everything below it and needs a matching row height.
void ShoppingCell::createUI() {
    QWidget *sup = contentView();
    ui::ImageView *image = bgImg();
    ui::AnchorLayout::make(image, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(sup).offset(kImageTop);
        m.left().equalTo(sup).offset(Theme::kSideInset);
        m.right().equalTo(sup).offset(-Theme::kSideInset);
        m.height().equalTo(kImageHeight);
    });
    ui::View *panel = bgView();
    ui::AnchorLayout::make(panel, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(image));
        m.left().equalTo(ui::Anchor::left(image));
        m.right().equalTo(ui::Anchor::right(image));
        m.height().equalTo(kPanelHeight);
    });
    // The right edge refers to the picture, which gives the same line as the panel's, since the
    // panel takes both its sides from the picture.
    ui::AnchorLayout::make(titleLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::top(panel)).offset(kTitleTop);
        m.left().equalTo(ui::Anchor::left(panel)).offset(Theme::kSideInset);
        m.right().equalTo(ui::Anchor::right(image)).offset(-Theme::kSideInset);
    });
    // Anchors the line of buttons: the other two take their top from this one and line up one
    // after another to its right, so a wider time text moves both along.
    ui::AnchorLayout::make(timeBtn(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::left(titleLabel()));
        m.top().equalTo(ui::Anchor::bottom(titleLabel())).offset(kTimeTop);
    });
    ui::AnchorLayout::make(collectBtn(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::right(timeBtn())).offset(kCollectGap);
        m.top().equalTo(ui::Anchor::top(timeBtn()));
    });
    ui::AnchorLayout::make(lookBtn(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::right(collectBtn())).offset(kLookGap);
        m.top().equalTo(ui::Anchor::top(timeBtn()));
    });
}

void ShoppingCell::fillOwnViews(const InformListDM &listDM) {
    bgImg()->setImageUrl(QUrl(listDM.img_url));
}
