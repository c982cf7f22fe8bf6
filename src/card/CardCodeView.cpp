/*
 * Lays out a popup with a title, a code picture and a text code in a white box, plus a close
 * button under the box. The constructor builds everything once through creatUI; setCardDetailDM
 * then fills in the picture and the text, and showOver stretches the popup over a given view. Both
 * can be called again with another card, as the views are reused.
 */
#include "card/CardCodeView.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QApplication>

namespace {
// The heights have to fit together: with a title of height t, the picture starts at 20 + t + 20
// and ends at 190 + t, so the text code starts at 205 + t and has 70 - t left of the 275. In
// width, 150 of 200 leaves 25 on each side.
const QSizeF kBoxSize(200, 275);
constexpr qreal kBoxRadius = 4;
constexpr qreal kTitleTop = 20;
constexpr qreal kCodeImageSize = 150;
constexpr qreal kCodeImageTop = 20;
constexpr qreal kCodeTop = 15;
constexpr qreal kCancelSize = 22;
// Measured from the bottom of the box, so the button ends 18 + 22 = 40 below it.
constexpr qreal kCancelTop = 18;
constexpr qreal kTitleFontSize = 14;
constexpr qreal kRemarkFontSize = 12;
} // namespace

CardCodeView::CardCodeView(QWidget *parent)
    : ui::PopupView(Kind::Alert, parent) {
    creatUI();
}

void CardCodeView::creatUI() {
    // Shown as a plain view over the screen: a tap beside the box does nothing.
    setHidesOnOutsideTap(false);
    // Takes the focus from any input field of the screen below, which would otherwise go on
    // receiving keys under the popup.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    setDimColor(Theme::darkTitle(0.5));
    setContentSize(kBoxSize);
    ui::View *box = contentView();
    box->setObjectName(QStringLiteral("codeBox"));
    box->setBackgroundColor(Qt::white);
    box->setCornerRadius(kBoxRadius);

    m_titleLabel = UIKitFactory::labelWithText(QStringLiteral("使用时请出示此码"), Qt::black,
                                               Theme::medium(kTitleFontSize), box);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_imgView = UIKitFactory::imageViewWithNamed({}, box);
    m_imgView->setObjectName(QStringLiteral("imgView"));
    m_reamrkLabel =
        UIKitFactory::labelWithText({}, Qt::black, Theme::regular(kRemarkFontSize), box);
    m_reamrkLabel->setObjectName(QStringLiteral("reamrkLabel"));
    // Below the box, outside it.
    m_cancelBtn = UIKitFactory::buttonWithImage(
        QStringLiteral("card_detail_cancel"), {}, this, [this] { actionCancel(); }, this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));

    // The views form a chain from top to bottom, each hung on the one before. A taller title
    // therefore pushes the picture and the text code down, while the box keeps its size.
    ui::AnchorLayout::make(m_titleLabel, [&](ui::ConstraintMaker &m) {
        m.centerX().equalTo(box);
        m.top().equalTo(box).offset(kTitleTop);
    });
    ui::AnchorLayout::make(m_imgView, [&](ui::ConstraintMaker &m) {
        m.centerX().equalTo(box);
        m.top().equalTo(ui::Anchor::bottom(m_titleLabel)).offset(kCodeImageTop);
        m.size().equalTo(QSizeF(kCodeImageSize, kCodeImageSize));
    });
    ui::AnchorLayout::make(m_reamrkLabel, [&](ui::ConstraintMaker &m) {
        m.centerX().equalTo(box);
        m.top().equalTo(ui::Anchor::bottom(m_imgView)).offset(kCodeTop);
    });
    // The button is a child of the popup, not of the box, yet is tied to the box's bottom edge, so
    // it follows the box wherever the popup places it.
    ui::AnchorLayout::make(m_cancelBtn, [&](ui::ConstraintMaker &m) {
        m.centerX().equalTo(box);
        m.top().equalTo(ui::Anchor::bottom(box)).offset(kCancelTop);
        m.size().equalTo(QSizeF(kCancelSize, kCancelSize));
    });
}

// The picture is given as an address and loaded by the image view, while the text code appears at
// once. Empty strings leave the matching part blank.
void CardCodeView::setCardDetailDM(const InformCardDetailsDM &cardDetailDM) {
    m_cardDetailDM = cardDetailDM;
    m_imgView->setImageUrl(QUrl(cardDetailDM.qr_code));
    m_reamrkLabel->setText(cardDetailDM.id_code);
}

void CardCodeView::showOver(QWidget *view) {
    showIn(view, false);
    // Constraints instead of a fixed geometry let the popup follow the view when its size changes.
    ui::AnchorLayout::make(this, [&](ui::ConstraintMaker &m) { m.edges().equalTo(view); });
}

void CardCodeView::actionCancel() {
    hide(true);
}
