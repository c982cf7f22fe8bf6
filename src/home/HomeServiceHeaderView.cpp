/*
 * Builds a service's header from five child views and fills two of them from a category record.
 * Each getter creates its view on the first call and returns the same one afterwards; createUI
 * calls all five from the constructor, so they exist before a record can arrive. The order of
 * those calls is also the stacking order, since Qt draws later siblings above earlier ones.
 * setDetailDM then keeps a copy of the record and changes just the picture address and the title
 * text.
 */
#include "home/HomeServiceHeaderView.h"

#include "kit/ui/Theme.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kImageHeight = 200;
// The sheet starts this far above the picture's lower edge: 200 - 9 puts its top at 191.
constexpr qreal kSheetOverlap = 9;
constexpr qreal kSheetRadius = 12;
// Measured from the veil's lower edge, not from the sheet: 200 + 15 = 215, which is 24 below the
// sheet's top.
constexpr qreal kNameTop = 15;
constexpr qreal kNameInset = 20;
constexpr qreal kLineBottom = 20;
constexpr qreal kMaskAlpha = 0.3;
} // namespace

HomeServiceHeaderView::HomeServiceHeaderView(QWidget *parent)
    : ui::View(parent) {
    setObjectName(QStringLiteral("detailView"));
    setBackgroundColor(Qt::white);
    createUI();
}

ui::ImageView *HomeServiceHeaderView::imgView() {
    if (!m_imgView) {
        m_imgView = new ui::ImageView(this);
        m_imgView->setObjectName(QStringLiteral("imgView"));
    }
    return m_imgView;
}

ui::View *HomeServiceHeaderView::maskView() {
    if (!m_maskView) {
        m_maskView = new ui::View(this);
        m_maskView->setObjectName(QStringLiteral("maskView"));
        m_maskView->setBackgroundColor(ui::Color::rgb(0, 0, 0, kMaskAlpha));
    }
    return m_maskView;
}

ui::View *HomeServiceHeaderView::bgView() {
    if (!m_bgView) {
        m_bgView = new ui::View(this);
        m_bgView->setObjectName(QStringLiteral("bgView"));
        m_bgView->setBackgroundColor(Qt::white);
        m_bgView->setCornerRadius(kSheetRadius);
        m_bgView->setClipsToBounds(true);
    }
    return m_bgView;
}

ui::Label *HomeServiceHeaderView::nameLabel() {
    if (!m_nameLabel) {
        m_nameLabel = new ui::Label(this);
        m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
        m_nameLabel->setFont(Theme::medium(Theme::kHeadlineFontSize));
        m_nameLabel->setTextColor(Theme::text());
    }
    return m_nameLabel;
}

ui::View *HomeServiceHeaderView::lineView() {
    if (!m_lineView) {
        m_lineView = new ui::View(this);
        m_lineView->setObjectName(QStringLiteral("lineView"));
        m_lineView->setBackgroundColor(Theme::paleGrey());
    }
    return m_lineView;
}

void HomeServiceHeaderView::createUI() {
    ui::AnchorLayout::make(imgView(), [&](ui::ConstraintMaker &m) {
        m.top().left().right().equalTo(this);
        m.height().equalTo(kImageHeight);
    });
    ui::AnchorLayout::make(maskView(), [&](ui::ConstraintMaker &m) {
        m.top().left().right().equalTo(this);
        m.height().equalTo(kImageHeight);
    });
    ui::AnchorLayout::make(bgView(), [&](ui::ConstraintMaker &m) {
        // Reads m_maskView directly, so the veil's block has to run first; until then the pointer
        // is null.
        m.top().equalTo(ui::Anchor::bottom(m_maskView)).offset(-kSheetOverlap);
        // The sheet has no height of its own: in a header of kHeight 320 it runs from 191 to 320,
        // so 129.
        m.left().right().bottom().equalTo(this);
    });
    ui::AnchorLayout::make(nameLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(m_maskView)).offset(kNameTop);
        m.left().equalTo(this).offset(kNameInset);
        m.right().equalTo(this).offset(-kNameInset);
    });
    ui::AnchorLayout::make(lineView(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(this).offset(Theme::kSideInset);
        m.right().equalTo(this).offset(-Theme::kSideInset);
        // Offsets from a right or bottom edge are negative to move inwards; at height 320 the line
        // ends at 300.
        m.bottom().equalTo(this).offset(-kLineBottom);
        m.height().equalTo(Theme::kHairline);
    });
}

void HomeServiceHeaderView::setDetailDM(const InformCategoryDM &detailDM) {
    m_detailDM = detailDM;
    imgView()->setImageUrl(QUrl(detailDM.logo_url));
    nameLabel()->setText(detailDM.title);
}
