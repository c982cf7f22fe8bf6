/*
 * Lays out a venue row with a picture, a one-line title and an address that may wrap. Unlike the
 * cancel button, the picture and texts are children of the card, so they move with it. The views
 * are built once in the constructor, and showItem overwrites all three contents, leaving nothing
 * of a reused row's previous item.
 */
#include "profile/favourites/MoreHailColCell.h"

#include "app/components/CardRowLayout.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr int kNameTop = 24;
constexpr int kNameRight = 30;    // from the row's right edge
constexpr int kAddressRight = 75; // from the card's right edge

} // namespace

MoreHailColCell::MoreHailColCell(QWidget *parent)
    : MoreColCell(parent) {
    createUI();
}

void MoreHailColCell::createUI() {
    ui::View *content = contentView();
    m_bgView = makeCard(Qt::white, content);
    content->addSubview(m_bgView);
    m_iconImg = makeIcon(QString(), m_bgView);
    m_nameLabel = makeName(1, m_bgView);
    m_addressLabel = UIKitFactory::labelWithText(QString(), Theme::secondaryText(),
                                                 Theme::medium(Theme::kDetailFontSize), m_bgView);
    m_addressLabel->setObjectName(QStringLiteral("addressLabel"));
    // Zero means no line limit, so a long address wraps within its width instead of being cut to
    // one line.
    m_addressLabel->setNumberOfLines(0);
    for (QWidget *v : std::initializer_list<QWidget *>{m_iconImg, m_nameLabel, m_addressLabel})
        m_bgView->addSubview(v);
    // Belongs to the content view and is added after the card, which keeps it above the card it is
    // aligned to.
    m_cancelBtn = makeCancelButton(content);
    content->addSubview(m_cancelBtn);

    CardRowLayout::placeCard(m_bgView, content);
    CardRowLayout::placeIcon(m_iconImg, m_bgView);
    ui::AnchorLayout::make(m_nameLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_iconImg)).offset(CardRowLayout::kTextGap);
        make.top().equalTo(m_bgView).offset(kNameTop);
        // kNameRight counts from the row's edge but the constraint from the card's, so the card's
        // own inset is taken off. With an inset of 10, for example, the offset would be -20.
        make.right().equalTo(m_bgView).offset(-(kNameRight - CardRowLayout::kCardInset));
    });
    ui::AnchorLayout::make(m_addressLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_nameLabel);
        make.top().equalTo(ui::Anchor::bottom(m_nameLabel)).offset(CardRowLayout::kTextGap);
        // A wider margin than the title's, as the cancel button sits in the card's bottom right
        // corner.
        make.right().equalTo(m_bgView).offset(-kAddressRight);
    });
    ui::AnchorLayout::make(m_cancelBtn, [this](ui::ConstraintMaker &make) {
        make.right().bottom().equalTo(m_bgView).offset(-CardRowLayout::kButtonInset);
    });
}

void MoreHailColCell::showItem(const InformListDM &listDM) {
    m_iconImg->setImageUrl(QUrl(listDM.img_url));
    m_nameLabel->setText(listDM.title);
    m_addressLabel->setText(listDM.address);
}
