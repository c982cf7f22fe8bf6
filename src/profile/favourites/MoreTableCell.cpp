/*
 * Builds a menu row with an icon, a title, a grey arrow and a thin line along the bottom. The
 * constructor creates and places all four views at once, so they exist for the whole life of the
 * row; the icon and title start empty, while the arrow is fixed.
 */
#include "profile/favourites/MoreTableCell.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr int kIconLeft = 20;
constexpr int kArrowRight = 15;
constexpr int kTitleLeft = 64;

} // namespace

MoreTableCell::MoreTableCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    creatUI();
}

void MoreTableCell::creatUI() {
    ui::View *content = contentView();
    m_imgvIcon = UIKitFactory::imageViewWithNamed(QString(), content);
    m_imgvIcon->setObjectName(QStringLiteral("imgvIcon"));
    m_imgvArrow = UIKitFactory::imageViewWithNamed(QStringLiteral("com_arrow_gray"), content);
    m_imgvArrow->setObjectName(QStringLiteral("imgvArrow"));
    m_labTitle = UIKitFactory::labelWithText(QString(), Theme::text(),
                                             Theme::medium(Theme::kRowTitleFontSize), content);
    m_labTitle->setObjectName(QStringLiteral("labTitle"));
    m_vLine = UIKitFactory::viewWithColor(Theme::paleGrey(), content);
    m_vLine->setObjectName(QStringLiteral("vLine"));
    for (QWidget *v :
         std::initializer_list<QWidget *>{m_imgvIcon, m_imgvArrow, m_labTitle, m_vLine})
        content->addSubview(v);

    // Only the position is constrained, so the size is left to the picture itself. The arrow is
    // placed the same way.
    ui::AnchorLayout::make(m_imgvIcon, [content](ui::ConstraintMaker &make) {
        make.centerY().equalTo(content);
        make.left().equalTo(content).offset(kIconLeft);
    });
    ui::AnchorLayout::make(m_imgvArrow, [content](ui::ConstraintMaker &make) {
        make.centerY().equalTo(content);
        make.right().equalTo(content).offset(-kArrowRight);
    });
    // Measured from the row's edge, not from the icon, so titles line up across rows whatever the
    // width of their icons, even where there is none.
    ui::AnchorLayout::make(m_labTitle, [content](ui::ConstraintMaker &make) {
        make.centerY().equalTo(content);
        make.left().equalTo(content).offset(kTitleLeft);
    });
    // A horizontal line despite the member's name: it starts under the title, 64 from the left,
    // and runs to the row's right edge. Tied to the title, it follows any change of kTitleLeft.
    ui::AnchorLayout::make(m_vLine, [this, content](ui::ConstraintMaker &make) {
        make.left().equalTo(m_labTitle);
        make.right().bottom().equalTo(content);
        make.height().equalTo(Theme::kHairline);
    });
}
