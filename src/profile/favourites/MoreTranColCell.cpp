/*
 * Builds a favourites row on the base cell's content view and fills it from one list entry. The
 * constructor creates the views and anchors them once, so showItem only has to replace the picture
 * and the texts. The picture hangs from the top left and the cancel button from the bottom right;
 * the name and the price line up with those two.
 */
#include "profile/favourites/MoreTranColCell.h"

#include "app/shell/LocalizedText.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr int kIconSize = 80;
constexpr int kIconLeft = 16;
constexpr int kIconTop = 20;
constexpr int kTextGap = 15;
constexpr int kNameTop = 30;
constexpr int kButtonRight = 17;
constexpr int kButtonBottom = 25;
constexpr qreal kPriceFontSize = 16;

} // namespace

MoreTranColCell::MoreTranColCell(QWidget *parent)
    : MoreColCell(parent) {
    createUI();
}

void MoreTranColCell::createUI() {
    ui::View *content = contentView();
    m_iconImg = makeIcon(QStringLiteral("占位"), content);
    m_nameLabel = makeName(0, content);
    m_timeLabel = UIKitFactory::labelWithText(QString(), Theme::price(),
                                              Theme::semibold(kPriceFontSize), content);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_cancelBtn = makeCancelButton(content);
    for (QWidget *v :
         std::initializer_list<QWidget *>{m_iconImg, m_nameLabel, m_timeLabel, m_cancelBtn})
        content->addSubview(v);

    ui::AnchorLayout::make(m_iconImg, [content](ui::ConstraintMaker &make) {
        make.left().equalTo(content).offset(kIconLeft);
        make.top().equalTo(content).offset(kIconTop);
        make.width().height().equalTo(kIconSize);
    });
    // The name starts at 16 + 80 + 15 = 111 from the content's left edge: icon margin, icon width,
    // gap.
    ui::AnchorLayout::make(m_nameLabel, [this, content](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_iconImg)).offset(kTextGap);
        make.top().equalTo(content).offset(kNameTop);
        make.right().equalTo(content).offset(-kTextGap);
    });
    ui::AnchorLayout::make(m_cancelBtn, [content](ui::ConstraintMaker &make) {
        // Offsets on right and bottom edges are negative, because a positive one would push the
        // view out of the content.
        make.right().equalTo(content).offset(-kButtonRight);
        make.bottom().equalTo(content).offset(-kButtonBottom);
    });
    // Takes the name's left edge and the button's bottom line, so moving either of them moves the
    // price too.
    ui::AnchorLayout::make(m_timeLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_nameLabel);
        make.bottom().equalTo(m_cancelBtn);
    });
}

void MoreTranColCell::showItem(const InformListDM &listDM) {
    m_iconImg->setImageUrl(QUrl(listDM.img_url), ui::Image::named(QStringLiteral("占位")));
    m_nameLabel->setText(listDM.title);
    // The unit is appended to the amount as received, so an empty `cash` leaves the unit standing
    // alone.
    m_timeLabel->setText(listDM.cash + LocalizedText(QStringLiteral("元/日起")));
}
