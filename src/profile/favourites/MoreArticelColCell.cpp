/*
 * Builds a favourite article's row once, in the constructor, and afterwards only swaps its picture
 * and texts. Filling starts in the base class, where setListDM stores the item and calls showItem
 * here. The button's tap, the alert and the removal request are the base class's work too; this
 * class just places the button.
 */
#include "profile/favourites/MoreArticelColCell.h"

#include "app/components/CardRowLayout.h"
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

constexpr int kIconWidth = 100;
constexpr int kIconHeight = 80;
// 20 above the picture and its height of 80 put its bottom at 100, which leaves 20 below it in the
// list's 120 high row.
constexpr int kIconTop = 20;
constexpr int kTagWidth = 68;
constexpr int kTagHeight = 26;
constexpr qreal kTagCorner = 2;
constexpr qreal kTagFontSize = 12;
// Shown until the item is set.
const QString kPlaceholderName = QStringLiteral("国际会展中心");

} // namespace

MoreArticelColCell::MoreArticelColCell(QWidget *parent)
    : MoreColCell(parent) {
    createUI();
}

void MoreArticelColCell::createUI() {
    ui::View *content = contentView();
    m_bgView = makeCard(Theme::paleGrey(), content);
    m_iconImg = makeIcon(QStringLiteral("占位"), content);
    m_nameLabel = makeName(0, content);
    m_nameLabel->setText(kPlaceholderName);
    // Despite the member's name this is the category tag; its first text stands until showItem
    // replaces it with cate_name.
    m_timeLabel = UIKitFactory::labelWithText(LocalizedText(QStringLiteral("商务中心")), Qt::white,
                                              Theme::semibold(kTagFontSize), content);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setAlignment(Qt::AlignCenter);
    m_timeLabel->setBackgroundColor(Theme::accent());
    m_timeLabel->setCornerRadius(kTagCorner);
    m_timeLabel->setClipsToBounds(true);
    m_cancelBtn = makeCancelButton(content);
    // The card goes in first, so that the picture, the texts and the button lie over it.
    for (QWidget *v : std::initializer_list<QWidget *>{m_bgView, m_iconImg, m_nameLabel,
                                                       m_timeLabel, m_cancelBtn})
        content->addSubview(v);

    CardRowLayout::placeCard(m_bgView, content);
    ui::AnchorLayout::make(m_iconImg, [content](ui::ConstraintMaker &make) {
        make.left().equalTo(content).offset(CardRowLayout::kCardInset);
        make.top().equalTo(content).offset(kIconTop);
        make.width().equalTo(kIconWidth);
        make.height().equalTo(kIconHeight);
    });
    // The name takes the width left between the picture and the card's edge, less one gap on
    // either side.
    ui::AnchorLayout::make(m_nameLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_iconImg)).offset(CardRowLayout::kTextGap);
        make.top().equalTo(m_iconImg);
        make.right().equalTo(m_bgView).offset(-CardRowLayout::kTextGap);
    });
    // Shares the picture's bottom line: the 26 high tag spans 74 to 100, which leaves 54 for the
    // name above it, whose top is at 20.
    ui::AnchorLayout::make(m_timeLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_nameLabel);
        make.bottom().equalTo(m_iconImg);
        make.width().equalTo(kTagWidth);
        make.height().equalTo(kTagHeight);
    });
    // One negative offset serves both edges and moves the button inwards from the card's lower
    // right corner.
    ui::AnchorLayout::make(m_cancelBtn, [this](ui::ConstraintMaker &make) {
        make.right().bottom().equalTo(m_bgView).offset(-CardRowLayout::kButtonInset);
    });
}

// Sets all three views on every call, because a reused row still shows its former item.
void MoreArticelColCell::showItem(const InformListDM &listDM) {
    m_iconImg->setImageUrl(QUrl(listDM.img_url), ui::Image::named(QStringLiteral("占位")));
    m_nameLabel->setText(listDM.title);
    m_timeLabel->setText(listDM.cate_name);
}
