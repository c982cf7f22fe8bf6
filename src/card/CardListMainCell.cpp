#include "card/CardListMainCell.h"

#include "app/shell/LocalizedText.h"
#include "card/CardClaimButton.h"
#include "card/CardInfoLine.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {
constexpr qreal kBgSide = 15;
constexpr qreal kBgTop = 20;
constexpr qreal kButtonWidth = 93;
constexpr qreal kButtonHeight = 30;
constexpr qreal kButtonRadius = 15;
constexpr qreal kButtonTop = 9;
constexpr qreal kRightInset = 29;
constexpr qreal kTitleTop = 35;
constexpr qreal kTitleLeft = 91;
constexpr qreal kTitleToButton = 10;
constexpr qreal kIconSize = 62;
constexpr qreal kIconRadius = 32;
constexpr qreal kIconLeft = 93;
constexpr qreal kIconTop = 16;
constexpr qreal kTextLeft = 10;
constexpr qreal kLineGap = 8;
const QColor kTitleColor = ui::Color::rgb(51, 51, 51);
const QColor kTextColor = ui::Color::rgb(153, 153, 153);

ui::Label *infoLabel(QWidget *parent) {
    return UIKitFactory::labelWithText(
        {}, kTextColor, ui::Font::named(QStringLiteral("PingFangSC-Regular"), 10), parent);
}
} // namespace

CardListMainCell::CardListMainCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

void CardListMainCell::createUI() {
    m_imgvBG = UIKitFactory::imageViewWithNamed(QStringLiteral("card_bg_red"), this);
    m_imgvBG->setObjectName(QStringLiteral("imgvBG"));
    m_imgvIcon = UIKitFactory::imageViewWithNamed({}, this);
    m_imgvIcon->setObjectName(QStringLiteral("imgvIcon"));
    m_imgvIcon->setCornerRadius(kIconRadius);
    m_imgvIcon->setClipsToBounds(true);
    m_labTitle = UIKitFactory::labelWithText(
        {}, kTitleColor, ui::Font::named(QStringLiteral("PingFangSC-Semibold"), 14), this);
    m_labTitle->setObjectName(QStringLiteral("labTitle"));
    m_labTime = infoLabel(this);
    m_labTime->setObjectName(QStringLiteral("labTime"));
    m_labTel = infoLabel(this);
    m_labTel->setObjectName(QStringLiteral("labTel"));
    m_btnGet = new CardClaimButton(this);
    m_btnGet->setObjectName(QStringLiteral("btnGet"));
    m_btnGet->setTitleFont(ui::Font::named(QStringLiteral("PingFangSC-Regular"), 12));
    m_btnGet->setCornerRadius(kButtonRadius);
    m_labAddress = infoLabel(this);
    m_labAddress->setObjectName(QStringLiteral("labAddress"));

    ui::AnchorLayout::make(m_imgvBG, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(this).offset(kBgSide);
        m.right().equalTo(this).offset(-kBgSide);
        m.top().equalTo(this).offset(kBgTop);
        m.bottom().equalTo(this);
    });
    ui::AnchorLayout::make(m_btnGet, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(m_imgvBG).offset(kButtonTop);
        m.right().equalTo(this).offset(-kRightInset);
        m.size().equalTo(QSizeF(kButtonWidth, kButtonHeight));
    });
    ui::AnchorLayout::make(m_labTitle, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(this).offset(kTitleTop);
        m.left().equalTo(this).offset(kTitleLeft);
        m.right().equalTo(ui::Anchor::left(m_btnGet)).offset(-kTitleToButton);
    });
    ui::AnchorLayout::make(m_imgvIcon, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(this).offset(kIconLeft);
        m.top().equalTo(ui::Anchor::bottom(m_labTitle)).offset(kIconTop);
        m.size().equalTo(QSizeF(kIconSize, kIconSize));
    });
    ui::AnchorLayout::make(m_labTime, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::right(m_imgvIcon)).offset(kTextLeft);
        m.top().equalTo(m_imgvIcon);
        m.right().equalTo(this).offset(-kRightInset);
    });
    ui::AnchorLayout::make(m_labTel, [&](ui::ConstraintMaker &m) {
        m.left().right().equalTo(m_labTime);
        m.top().equalTo(ui::Anchor::bottom(m_labTime)).offset(kLineGap);
    });
    ui::AnchorLayout::make(m_labAddress, [&](ui::ConstraintMaker &m) {
        m.left().right().equalTo(m_labTime);
        m.top().equalTo(ui::Anchor::bottom(m_labTel)).offset(kLineGap);
    });
}

void CardListMainCell::setDmDetail(const InformExpendDM &dmDetail) {
    m_dmDetail = dmDetail;
    m_labTitle->setText(dmDetail.name);
    m_btnGet->setCard(dmDetail);
    m_imgvIcon->setImage({});
    m_imgvIcon->setImageUrl(QUrl(dmDetail.img_url));
    m_labTime->setText(
        CardInfoLine::line(LocalizedText(QStringLiteral("有效日期")), dmDetail.end_time));
    m_labTel->setText(CardInfoLine::line(LocalizedText(QStringLiteral("电话")), dmDetail.phone));
    m_labAddress->setText(
        CardInfoLine::line(LocalizedText(QStringLiteral("地址")), dmDetail.address));
}

void CardListMainCell::actionCard() {
    m_btnGet->actionCard();
}
