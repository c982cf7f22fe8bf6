/*
 * Builds a grid tile once, in the constructor, and afterwards only refills it: createUI makes the
 * views and their anchors, and setDmDetail puts a category into them. The layout is hung from the
 * bottom edge, with the title placed first and the icon above it. HomeServeTypeView reuses these
 * tiles and switches the right-hand separator through vLineV(), so the tile itself knows nothing
 * of its column.
 */
#include "home/HomeServeTypeCell.h"

#include "kit/ui/ImageExtension.h"
#include "kit/ui/Theme.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr int kIconSize = 40;
constexpr int kIconToTitle = 10;
constexpr int kTitleBottom = 15;
// Room kept free on each side of the centred name: a tile 115 wide lets it grow to 115 - 8 = 107.
constexpr int kTitleInset = 4;
constexpr qreal kTitleFontSize = 12;
const QColor kTitleColor(127, 127, 127);
const QColor kLineColor(245, 245, 245);

} // namespace

HomeServeTypeCell::HomeServeTypeCell(QWidget *parent)
    : ui::CollectionViewCell(parent) {
    createUI();
}

void HomeServeTypeCell::createUI() {
    ui::View *content = contentView();
    m_imgvIcon = new ui::ImageView(content);
    m_imgvIcon->setObjectName(QStringLiteral("imgvIcon"));
    m_imgvIcon->setContentMode(ui::ImageView::ContentMode::ScaleAspectFill);
    // Half of the 40-point side turns the square icon into a circle; this holds only while the
    // size anchors below keep it 40 by 40.
    ViewExtension::setRoundWithCorner(m_imgvIcon, kIconSize / 2.0);
    content->addSubview(m_imgvIcon);

    m_labTitle = new ui::Label(content);
    m_labTitle->setObjectName(QStringLiteral("labTitle"));
    m_labTitle->setFont(Theme::regular(kTitleFontSize));
    m_labTitle->setTextColor(kTitleColor);
    m_labTitle->setAlignment(Qt::AlignCenter);
    content->addSubview(m_labTitle);

    m_vLineV = new ui::View(content);
    m_vLineV->setObjectName(QStringLiteral("vLineV"));
    m_vLineV->setBackgroundColor(kLineColor);
    content->addSubview(m_vLineV);
    m_vLineH = new ui::View(content);
    m_vLineH->setObjectName(QStringLiteral("vLineH"));
    m_vLineH->setBackgroundColor(kLineColor);
    content->addSubview(m_vLineH);

    ui::AnchorLayout::make(m_labTitle, [content](ui::ConstraintMaker &make) {
        make.centerX().equalTo(content);
        // A name wider than the tile ends in an ellipsis inside it.
        make.width().lessThanOrEqualTo(ui::Anchor::width(content)).offset(-2 * kTitleInset);
        make.bottom().equalTo(content).offset(-kTitleBottom);
    });
    // Stacked upwards from the title: in a tile 105 high the title ends at 90, and if it is 15
    // high the icon takes 25 to 65.
    ui::AnchorLayout::make(m_imgvIcon, [this, content](ui::ConstraintMaker &make) {
        make.centerX().equalTo(content);
        make.size().equalTo(QSizeF(kIconSize, kIconSize));
        make.bottom().equalTo(ui::Anchor::top(m_labTitle)).offset(-kIconToTitle);
    });
    ui::AnchorLayout::make(m_vLineV, [content](ui::ConstraintMaker &make) {
        make.top().bottom().right().equalTo(content);
        make.width().equalTo(Theme::kHairline);
    });
    ui::AnchorLayout::make(m_vLineH, [content](ui::ConstraintMaker &make) {
        make.left().right().bottom().equalTo(content);
        make.height().equalTo(Theme::kHairline);
    });
}

// Title and picture are both written on every call, because a reused tile still holds its former
// category. The copy keeps dmDetail() valid after the grid's list is replaced.
void HomeServeTypeCell::setDmDetail(const InformCategoryDM &dmDetail) {
    m_dmDetail = dmDetail;
    m_labTitle->setText(dmDetail.name);
    m_imgvIcon->setImageUrl(QUrl(dmDetail.img_url),
                            ImageExtension::imageWithColor(Theme::formGround()));
}
