/*
 * Creates and fills the views that coupon cells share: background, icon, text labels and claim
 * button. A cell calls createCouponViews once, with its fonts, colours and radii in a style, and
 * places the views itself, since no positions are set here. After that setDmDetail can run for
 * each card the cell shows; before it, the view pointers are not usable.
 */
#include "card/CardCouponContent.h"

#include "app/shell/LocalizedText.h"
#include "card/CardClaimButton.h"
#include "card/CardInfoLine.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {
// Makes an empty label whose text comes later from setDmDetail. When not centred, it keeps the
// label's default alignment. The object name lets the label be found among the cell's children.
ui::Label *styledLabel(const QColor &color, const QString &font, qreal size, bool centred,
                       const QString &name, QWidget *parent) {
    ui::Label *label = UIKitFactory::labelWithText({}, color, ui::Font::named(font, size), parent);
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    label->setObjectName(name);
    return label;
}
} // namespace

// Each view becomes a child of the cell, which then owns it. The background must be made first:
// later siblings lie above earlier ones, so created last it would cover the rest.
void CardCouponContent::createCouponViews(QWidget *cell, const Style &style) {
    const QString regular = Theme::kRegularName;
    m_imgvBG = UIKitFactory::imageViewWithNamed(QStringLiteral("card_bg_red"), cell);
    m_imgvBG->setObjectName(QStringLiteral("imgvBG"));
    m_imgvIcon = UIKitFactory::imageViewWithNamed({}, cell);
    m_imgvIcon->setObjectName(QStringLiteral("imgvIcon"));
    m_imgvIcon->setCornerRadius(style.iconRadius);
    // Clipping makes the corner radius cut the picture as well, not only the view's background.
    m_imgvIcon->setClipsToBounds(true);
    m_labTitle = styledLabel(style.titleColor, Theme::kSemiboldName, style.titleFontSize,
                             style.centred, QStringLiteral("labTitle"), cell);
    m_labTime = styledLabel(style.textColor, regular, style.textFontSize, style.centred,
                            QStringLiteral("labTime"), cell);
    m_labTel = styledLabel(style.textColor, regular, style.textFontSize, style.centred,
                           QStringLiteral("labTel"), cell);
    m_btnGet = new CardClaimButton(cell);
    m_btnGet->setObjectName(QStringLiteral("btnGet"));
    m_btnGet->setTitleFont(ui::Font::named(regular, style.buttonFontSize));
    m_btnGet->setCornerRadius(style.buttonRadius);
    m_labAddress = styledLabel(style.textColor, regular, style.textFontSize, style.centred,
                               QStringLiteral("labAddress"), cell);
}

void CardCouponContent::setDmDetail(const InformExpendDM &dmDetail) {
    m_dmDetail = dmDetail;
    m_labTitle->setText(dmDetail.name);
    // Hands the button both the id to claim and the claimed state, so a reused cell does not keep
    // those of its previous card.
    m_btnGet->setCard(dmDetail);
    // Clears the old picture first; otherwise a reused cell would show the previous card's icon
    // until the new one has loaded, or for good if loading fails.
    m_imgvIcon->setImage({});
    m_imgvIcon->setImageUrl(QUrl(dmDetail.img_url));
    // Only the label part is translated; the date, phone and address are shown as the service sent
    // them.
    m_labTime->setText(
        CardInfoLine::line(LocalizedText(QStringLiteral("有效日期")), dmDetail.end_time));
    m_labTel->setText(CardInfoLine::line(LocalizedText(QStringLiteral("电话")), dmDetail.phone));
    m_labAddress->setText(
        CardInfoLine::line(LocalizedText(QStringLiteral("地址")), dmDetail.address));
}

// Lets the cell start the claim in code, along the same path as a tap, login check included.
void CardCouponContent::actionCard() {
    m_btnGet->actionCard();
}
