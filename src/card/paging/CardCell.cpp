/*
 * Shows one card with its picture, name and info lines and lets the user claim it with a button.
 * The constructor lays out the subviews through getters that create each one on first use;
 * setExpendDM() then refills the same views for every card the cell is given. actionCard() sends
 * the claim and repaints the button when the answer comes, using m_exp_id to tell whether the cell
 * still shows that card.
 */
#include "card/paging/CardCell.h"

#include "app/content/InformCardOperateParam.h"
#include "app/session/AccountManager.h"
#include "app/shell/LocalizedText.h"
#include "card/CardInfoLine.h"
#include "card/CardWhiteLabel.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QPointer>

namespace {
constexpr qreal kIconTop = 30;
constexpr qreal kButtonWidth = 180;
constexpr qreal kButtonHeight = 60;
constexpr qreal kButtonBottom = 30;
constexpr qreal kButtonFontSize = 14;
const QColor kButtonTitleColor = ui::Color::rgb(75, 73, 73);
const QString kClaimPath = QStringLiteral("information/expense-api/add-collect");
} // namespace

CardCell::CardCell(QWidget *parent)
    : ui::CollectionViewCell(parent) {
    createUI();
}

// Creates the view on the first call and returns the same one afterwards, as the other getters
// here do. createUI() asks for this one first, so the views created later stack above the
// background.
ui::ImageView *CardCell::bgImg() {
    if (!m_bgImg) {
        m_bgImg = UIKitFactory::imageViewWithNamed(QStringLiteral("card_background"), this);
        m_bgImg->setObjectName(QStringLiteral("bgImg"));
    }
    return m_bgImg;
}

ui::ImageView *CardCell::iconImg() {
    if (!m_iconImg) {
        m_iconImg = UIKitFactory::imageViewWithNamed({}, this);
        m_iconImg->setObjectName(QStringLiteral("iconImg"));
        // Half the side turns the square picture into a circle, and clipping cuts the image to it.
        m_iconImg->setCornerRadius(CardWhiteLabel::kIconSize / 2);
        m_iconImg->setClipsToBounds(true);
    }
    return m_iconImg;
}

ui::Label *CardCell::nameLabel() {
    if (!m_nameLabel) {
        m_nameLabel =
            CardWhiteLabel::make(Theme::kSemiboldName, CardWhiteLabel::kNameSize, 1, this);
        m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    }
    return m_nameLabel;
}

ui::Label *CardCell::endLabel() {
    if (!m_endLabel) {
        m_endLabel = CardWhiteLabel::make(Theme::kRegularName, CardWhiteLabel::kTextSize, 0, this);
        m_endLabel->setObjectName(QStringLiteral("endLabel"));
    }
    return m_endLabel;
}

ui::Label *CardCell::phoneLabel() {
    if (!m_phoneLabel) {
        m_phoneLabel =
            CardWhiteLabel::make(Theme::kRegularName, CardWhiteLabel::kTextSize, 0, this);
        m_phoneLabel->setObjectName(QStringLiteral("phoneLabel"));
    }
    return m_phoneLabel;
}

ui::Label *CardCell::addressLabel() {
    if (!m_addressLabel) {
        m_addressLabel =
            CardWhiteLabel::make(Theme::kRegularName, CardWhiteLabel::kTextSize, 0, this);
        m_addressLabel->setObjectName(QStringLiteral("addressLabel"));
    }
    return m_addressLabel;
}

ui::Button *CardCell::cardBtn() {
    if (!m_cardBtn) {
        // This title stands until setExpendDM() sets one by the card's claim state.
        m_cardBtn = UIKitFactory::buttonWithTitle(
            LocalizedText(QStringLiteral("点击领券")), kButtonTitleColor,
            Theme::regular(kButtonFontSize), this, [this] { actionCard(); }, this);
        m_cardBtn->setObjectName(QStringLiteral("cardBtn"));
        m_cardBtn->setBackgroundColor(Qt::white);
        // 60 / 2 = 30: half the height rounds the short sides into half circles.
        m_cardBtn->setCornerRadius(kButtonHeight / 2);
        m_cardBtn->setClipsToBounds(true);
    }
    return m_cardBtn;
}

// Each label hangs from the bottom of the view above it, so a taller text pushes the following
// ones down. The order of the calls matters: the anchors use the members directly, and m_iconImg,
// m_nameLabel, m_endLabel and m_phoneLabel are null until their getter has run.
void CardCell::createUI() {
    ui::AnchorLayout::make(bgImg(), [&](ui::ConstraintMaker &m) { m.edges().equalTo(this); });
    ui::AnchorLayout::make(iconImg(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(this).offset(kIconTop);
        m.centerX().equalTo(this);
        m.size().equalTo(QSizeF(CardWhiteLabel::kIconSize, CardWhiteLabel::kIconSize));
    });
    ui::AnchorLayout::make(nameLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(m_iconImg)).offset(CardWhiteLabel::kNameGap);
        m.left().equalTo(this).offset(CardWhiteLabel::kSideInset);
        m.right().equalTo(this).offset(-CardWhiteLabel::kSideInset);
    });
    ui::AnchorLayout::make(endLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(m_nameLabel)).offset(CardWhiteLabel::kValidityGap);
        m.left().equalTo(this).offset(CardWhiteLabel::kSideInset);
        m.right().equalTo(this).offset(-CardWhiteLabel::kSideInset);
    });
    ui::AnchorLayout::make(phoneLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(m_endLabel)).offset(CardWhiteLabel::kLineGap);
        // Takes both sides from the end label, so a change of that label's insets moves this line
        // and the address too.
        m.left().right().equalTo(m_endLabel);
    });
    ui::AnchorLayout::make(addressLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(m_phoneLabel)).offset(CardWhiteLabel::kLineGap);
        m.left().right().equalTo(m_endLabel);
    });
    // Pinned to the cell's bottom, apart from the chain of labels: with 30 below it and a height
    // of 60, its top lies 90 above the edge however long the texts are.
    ui::AnchorLayout::make(cardBtn(), [&](ui::ConstraintMaker &m) {
        m.centerX().equalTo(this);
        m.bottom().equalTo(this).offset(-kButtonBottom);
        m.size().equalTo(QSizeF(kButtonWidth, kButtonHeight));
    });
}

void CardCell::setExpendDM(const InformExpendDM &expendDM) {
    m_expendDM = expendDM;
    m_exp_id = expendDM.id;
    // Clears the earlier card's picture, which a reused cell could otherwise show until the new
    // one has loaded.
    iconImg()->setImage({});
    iconImg()->setImageUrl(QUrl(expendDM.img_url));
    nameLabel()->setText(expendDM.name);
    endLabel()->setText(
        CardInfoLine::line(LocalizedText(QStringLiteral("有效日期")), expendDM.end_time));
    phoneLabel()->setText(
        CardInfoLine::line(LocalizedText(QStringLiteral("电话")), expendDM.phone));
    addressLabel()->setText(
        CardInfoLine::line(LocalizedText(QStringLiteral("地址")), expendDM.address));
    // A claim made on the cell's earlier card greyed the button: the new card sets its own look.
    cardBtn()->setBackgroundColor(Qt::white);
    cardBtn()->setTitle(expendDM.is_collect ? LocalizedText(QStringLiteral("已领取"))
                                            : LocalizedText(QStringLiteral("点击领取")));
    // Set both ways on every call: a cell that showed a claimed card must take touches again when
    // it is reused for an unclaimed one.
    setUserInteractionEnabled(!expendDM.is_collect);
}

// Without a login nothing is sent, and the claim is not resumed from here afterwards: the user has
// to tap again.
void CardCell::actionCard() {
    if (AccountManager::isNeedLogin()) {
        AccountManager::showLoginView();
        return;
    }
    // The answer may come after the cell is gone or shows another card, so the callback holds weak
    // pointers and its own copy of the id. Say card 7 is claimed and the cell shows card 9 when
    // the answer arrives: the toast still appears on the parent, but 9 differs from 7 and the
    // button is left alone.
    QPointer<CardCell> cell(this);
    QPointer<QWidget> strip = parentWidget();
    const QString cardId = m_exp_id;
    SessionRequest::postWithParam<BaseResponse>(
        InformCardOperateParam::forCard(cardId), kClaimPath,
        [cell, strip, cardId](const std::optional<QZError> &error,
                              const std::optional<BaseResponse> &response) {
            if (!ResponseToast::handle(strip, error, response))
                return;
            HUDProgress::showToastText(strip, LocalizedText(QStringLiteral("领取成功")));
            // A reused cell that shows another card by now keeps that card's look.
            if (!cell || cell->exp_id() != cardId)
                return;
            cell->cardBtn()->setTitle(LocalizedText(QStringLiteral("已领取")));
            cell->cardBtn()->setBackgroundColor(Theme::paleGrey());
        },
        nullptr);
}
