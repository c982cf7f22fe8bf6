/*
 * Lays out a row with a picture, two stacked texts and a call button, and fills it from one item.
 * The icon and the button are fixed to the card's two sides, and the texts take the width left
 * between them. setListDM replaces the picture, both texts and the number together, so a reused
 * row keeps none of them from its previous item. A press on the button goes through actionPhone,
 * which passes on the number set last.
 */
#include "exhibition/ExhListCell.h"

#include "app/components/CardRowLayout.h"
#include "app/components/PhoneCall.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

constexpr qreal kIconRadius = 8;
constexpr int kPhoneSize = 40;
constexpr int kPhoneRight = 15;
constexpr int kTextLeft = 15;
constexpr int kTextRight = 20;
constexpr int kNameTop = 8;
constexpr int kNameHeight = 25;
constexpr int kAddressTop = 15;
constexpr int kAddressHeight = 35; // two lines of its 12-point font
constexpr int kTextLines = 2;

} // namespace

ExhListCell::ExhListCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

void ExhListCell::createUI() {
    ui::View *content = contentView();
    m_bgView = UIKitFactory::viewWithColor(Qt::white, content);
    m_bgView->setObjectName(QStringLiteral("bgView"));
    content->addSubview(m_bgView);

    m_iconImg = new ui::ImageView(m_bgView);
    m_iconImg->setObjectName(QStringLiteral("iconImg"));
    m_iconImg->setCornerRadius(kIconRadius);
    m_iconImg->setClipsToBounds(true);
    m_bgView->addSubview(m_iconImg);

    // The callback holds no number of its own: actionPhone reads m_phoneStr at the press, so one
    // button serves each item the row shows.
    m_phoneBtn = UIKitFactory::buttonWithImage(
        QStringLiteral("more_translation_phone"), QString(), this, [this] { actionPhone(); },
        m_bgView);
    m_phoneBtn->setObjectName(QStringLiteral("phoneBtn"));
    m_bgView->addSubview(m_phoneBtn);

    // Two lines each before the text is elided: names that differ only in their end still differ.
    m_nameLabel = UIKitFactory::labelWithText(
        QString(), Theme::text(), ui::Font::named(Theme::kMediumName, Theme::kTitleFontSize),
        m_bgView);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setNumberOfLines(kTextLines);
    m_nameLabel->setClipsToBounds(true);
    m_addressLabel = UIKitFactory::labelWithText(
        QString(), Theme::secondaryText(),
        ui::Font::named(Theme::kMediumName, Theme::kDetailFontSize), m_bgView);
    m_addressLabel->setObjectName(QStringLiteral("addressLabel"));
    m_addressLabel->setNumberOfLines(kTextLines);
    m_addressLabel->setClipsToBounds(true);
    m_bgView->addSubview(m_nameLabel);
    m_bgView->addSubview(m_addressLabel);

    CardRowLayout::placeCard(m_bgView, content);
    CardRowLayout::placeIcon(m_iconImg, m_bgView);
    // Centred on the icon, not on the card, so the button lines up with the picture.
    ui::AnchorLayout::make(m_phoneBtn, [this](ui::ConstraintMaker &make) {
        make.right().equalTo(m_bgView).offset(-kPhoneRight);
        make.centerY().equalTo(m_iconImg);
        make.width().height().equalTo(kPhoneSize);
    });
    ui::AnchorLayout::make(m_nameLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_iconImg)).offset(kTextLeft);
        make.top().equalTo(m_iconImg).offset(kNameTop);
        // The name ends 15 + 40 + 20 = 75 points before the card's right edge: the button's
        // margin, its width and the gap.
        make.right().equalTo(ui::Anchor::left(m_phoneBtn)).offset(-kTextRight);
        // One line in its 25 points; a second line, when the name wraps, below it.
        make.height().greaterThanOrEqualTo(kNameHeight);
    });
    // Each line is rounded up before doubling. A font height of 17.3 gives 2 * 18 = 36, which wins
    // over the minimum of 35; doubling first would give 34.6 and keep 35, one point short. The
    // label's font is measured here, so it must be set before this block.
    ui::AnchorLayout::make(m_addressLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_nameLabel);
        // Hangs from the name's bottom, so a wrapped name pushes the address down. With a one-line
        // name of 25 points it starts 8 + 25 + 15 = 48 below the icon's top.
        make.top().equalTo(ui::Anchor::bottom(m_nameLabel)).offset(kAddressTop);
        make.right().equalTo(ui::Anchor::left(m_phoneBtn)).offset(-kTextRight);
        // Two lines as the toolkit lays them out (it rounds each line up to whole points).
        make.height().equalTo(
            qMax<qreal>(kAddressHeight,
                        kTextLines * std::ceil(QFontMetricsF(m_addressLabel->font()).height())));
    });
}

void ExhListCell::setListDM(const InformListDM &listDM) {
    m_listDM = listDM;
    m_iconImg->setImageUrl(QUrl(listDM.img_url));
    m_nameLabel->setText(listDM.title);
    m_addressLabel->setText(listDM.address);
    m_phoneStr = listDM.phone;
}

// Hands the number on unchanged; whether it can be dialled is left to PhoneCall.
void ExhListCell::actionPhone() {
    PhoneCall::call(m_phoneStr, this);
}
