#include "card/CardListCell.h"

#include "app/shell/LocalizedText.h"
#include "card/CardClaimButton.h"
#include "card/CardInfoLine.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {
constexpr qreal kIconSize = 64;
constexpr qreal kIconTop = 30;
constexpr qreal kTitleGap = 15;
constexpr qreal kTextNarrower = 40;
constexpr qreal kLineGap = 15;
constexpr qreal kButtonWidth = 150;
constexpr qreal kButtonHeight = 50;
constexpr qreal kButtonBottom = 30;

ui::Label *whiteLabel(const QString &font, qreal size, QWidget *parent) {
    ui::Label *label =
        UIKitFactory::labelWithText({}, Qt::white, ui::Font::named(font, size), parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

CardListCell::CardListCell(QWidget *parent)
    : ui::CollectionViewCell(parent) {
    createUI();
}

void CardListCell::createUI() {
    m_imgvBG = UIKitFactory::imageViewWithNamed(QStringLiteral("card_bg_red"), this);
    m_imgvBG->setObjectName(QStringLiteral("imgvBG"));
    m_imgvIcon = UIKitFactory::imageViewWithNamed({}, this);
    m_imgvIcon->setObjectName(QStringLiteral("imgvIcon"));
    m_imgvIcon->setCornerRadius(kIconSize / 2);
    m_imgvIcon->setClipsToBounds(true);
    m_labTitle = whiteLabel(QStringLiteral("PingFangSC-Semibold"), 16, this);
    m_labTitle->setObjectName(QStringLiteral("labTitle"));
    m_labTime = whiteLabel(QStringLiteral("PingFangSC-Regular"), 12, this);
    m_labTime->setObjectName(QStringLiteral("labTime"));
    m_labTel = whiteLabel(QStringLiteral("PingFangSC-Regular"), 12, this);
    m_labTel->setObjectName(QStringLiteral("labTel"));
    m_btnGet = new CardClaimButton(this);
    m_btnGet->setObjectName(QStringLiteral("btnGet"));
    m_btnGet->setTitleFont(ui::Font::named(QStringLiteral("PingFangSC-Regular"), 14));
    m_btnGet->setCornerRadius(kButtonHeight / 2);
    m_labAddress = whiteLabel(QStringLiteral("PingFangSC-Regular"), 12, this);
    m_labAddress->setObjectName(QStringLiteral("labAddress"));

    ui::AnchorLayout::make(m_imgvBG, [&](ui::ConstraintMaker &m) { m.edges().equalTo(this); });
    ui::AnchorLayout::make(m_imgvIcon, [&](ui::ConstraintMaker &m) {
        m.centerX().equalTo(this);
        m.top().equalTo(this).offset(kIconTop);
        m.size().equalTo(QSizeF(kIconSize, kIconSize));
    });
    ui::AnchorLayout::make(m_labTitle, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(m_imgvIcon)).offset(kTitleGap);
        m.width().equalTo(this).offset(-kTextNarrower);
        m.centerX().equalTo(this);
    });
    ui::AnchorLayout::make(m_labTel, [&](ui::ConstraintMaker &m) {
        m.center().equalTo(this);
        m.width().equalTo(this).offset(-kTextNarrower);
    });
    ui::AnchorLayout::make(m_labTime, [&](ui::ConstraintMaker &m) {
        m.bottom().equalTo(ui::Anchor::top(m_labTel)).offset(-kLineGap);
        m.width().equalTo(this).offset(-kTextNarrower);
        m.centerX().equalTo(this);
    });
    ui::AnchorLayout::make(m_labAddress, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(m_labTel)).offset(kLineGap);
        m.width().equalTo(this).offset(-kTextNarrower);
        m.centerX().equalTo(this);
    });
    ui::AnchorLayout::make(m_btnGet, [&](ui::ConstraintMaker &m) {
        m.centerX().equalTo(this);
        m.bottom().equalTo(this).offset(-kButtonBottom);
        m.size().equalTo(QSizeF(kButtonWidth, kButtonHeight));
    });
}

void CardListCell::setDmDetail(const InformExpendDM &dmDetail) {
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

void CardListCell::actionCard() {
    m_btnGet->actionCard();
}
