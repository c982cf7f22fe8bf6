/*
 * Shows one category as a logo with a centred name below it. The constructor creates both views
 * through their accessors and lays them out; setCategroyBannerDM then refills them each time the
 * cell is given an item. When layout attributes are applied, the cell grows if it is too low for
 * its content.
 */
#include "home/HomeBannerOptionCell.h"

#include "kit/ui/Theme.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QtMath>

namespace {
constexpr qreal kIconSize = 26;
constexpr qreal kIconTop = 23;
constexpr qreal kLabelTop = 9;
constexpr qreal kLabelInset = 5;
constexpr qreal kFontSize = 12;
} // namespace

HomeBannerOptionCell::HomeBannerOptionCell(QWidget *parent)
    : ui::CollectionViewCell(parent) {
    createUI();
}

ui::ImageView *HomeBannerOptionCell::bannerImg() {
    if (!m_bannerImg) {
        m_bannerImg = new ui::ImageView(contentView());
        m_bannerImg->setObjectName(QStringLiteral("bannerImg"));
    }
    return m_bannerImg;
}

ui::Label *HomeBannerOptionCell::bannerLabel() {
    if (!m_bannerLabel) {
        m_bannerLabel = new ui::Label(contentView());
        m_bannerLabel->setObjectName(QStringLiteral("bannerLabel"));
        m_bannerLabel->setTextColor(Theme::secondaryText());
        m_bannerLabel->setFont(Theme::regular(kFontSize));
        m_bannerLabel->setAlignment(Qt::AlignCenter);
    }
    return m_bannerLabel;
}

void HomeBannerOptionCell::createUI() {
    ui::View *content = contentView();
    ui::AnchorLayout::make(bannerImg(), [&](ui::ConstraintMaker &m) {
        m.size().equalTo(QSizeF(kIconSize, kIconSize));
        m.centerX().equalTo(content);
        m.top().equalTo(content).offset(kIconTop);
    });
    ui::AnchorLayout::make(bannerLabel(), [&](ui::ConstraintMaker &m) {
        // The member is used directly here, which relies on the bannerImg() call above having
        // created the view.
        m.top().equalTo(ui::Anchor::bottom(m_bannerImg)).offset(kLabelTop);
        m.left().equalTo(content).offset(kLabelInset);
        m.right().equalTo(content).offset(-kLabelInset);
        m.centerX().equalTo(content);
    });
}

void HomeBannerOptionCell::setCategroyBannerDM(const InformCategoryDM &categroyBannerDM) {
    m_categroyBannerDM = categroyBannerDM;
    // The old picture is cleared first, since a reused cell would otherwise show the previous
    // category's logo until the new one has loaded.
    bannerImg()->setImage({});
    bannerImg()->setImageUrl(QUrl(categroyBannerDM.logo_url));
    bannerLabel()->setText(categroyBannerDM.name);
}

// The needed height is 23 + 26 + 9 = 58 plus the label's own height, rounded up. With a label 17
// high that makes 75: a cell of 70 grows to 75, while one of 90 keeps its height, as cells are
// never shrunk here.
void HomeBannerOptionCell::applyLayoutAttributes(const ui::LayoutAttributes &) {
    const int needed =
        qCeil(kIconTop + kIconSize + kLabelTop + bannerLabel()->intrinsicContentSize().height());
    if (height() < needed)
        resize(width(), needed);
}
