/*
 * Builds the row's icon, title and right-hand image once, with empty contents, and fills them from
 * the model in setDmCommon(). Each call overwrites all three, so a cell can be used again for
 * another row.
 */
#include "app/components/ComImageTitleCell.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr qreal kIconLeading = 15;
constexpr qreal kDetailTrailing = 15;
constexpr qreal kTitleLeading = 10;

} // namespace

ComImageTitleCell::ComImageTitleCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

void ComImageTitleCell::createUI() {
    m_imgvIcon = UIKitFactory::imageViewWithNamed(QString(), this);
    m_imgvDetail = UIKitFactory::imageViewWithNamed(QString(), this);
    m_labTitle = UIKitFactory::labelWithText(QString(), Theme::text(),
                                             Theme::regular(Theme::kRowTitleFontSize), this);
    // Only positions are constrained, here and for the two views below; no sizes are given.
    ui::AnchorLayout::make(m_imgvIcon, [&](ui::ConstraintMaker &m) {
        m.centerY().equalTo(this);
        m.left().equalTo(this).offset(kIconLeading);
    });
    ui::AnchorLayout::make(m_imgvDetail, [&](ui::ConstraintMaker &m) {
        m.centerY().equalTo(this);
        m.right().equalTo(this).offset(-kDetailTrailing);
    });
    ui::AnchorLayout::make(m_labTitle, [&](ui::ConstraintMaker &m) {
        m.centerY().equalTo(this);
        // Tied to the icon's right edge, so the title follows the icon's width: an icon 20 wide
        // puts it at 15 + 20 + 10 = 45.
        m.left().equalTo(ui::Anchor::right(m_imgvIcon)).offset(kTitleLeading);
    });
}

void ComImageTitleCell::setDmCommon(const ComImageTitleDM &dm) {
    // Kept whole, destVC included, so the screen that handles the tap can read it back through
    // dmCommon().
    m_dmCommon = dm;
    m_imgvIcon->setImageNamed(dm.imgName);
    m_imgvDetail->setImageNamed(dm.imgDetail);
    m_labTitle->setText(dm.title);
}
