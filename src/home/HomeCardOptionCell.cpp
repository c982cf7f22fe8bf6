/*
 * Draws one card row and sends its claim. The accessors build each view on first use, createUI
 * fixes their places, and setExpendDM fills them again for each card the row is given. Since a row
 * can receive another card while a claim is under way, the claim travels with its own card id:
 * m_pendingIds holds the ids awaiting an answer, and the answer changes the button only if that
 * card is still shown. showClaimed sets the button's title, colours and touch state together.
 */
#include "home/HomeCardOptionCell.h"

#include "app/content/InformCardOperateParam.h"
#include "app/session/AccountManager.h"
#include "app/shell/LocalizedText.h"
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

namespace {
// In a row 105 high the white card is 105 - 15 = 90 high; the icon spans 17 to 71 and the centred
// button 30 to 60. From the card's right edge the button takes 15 + 58 = 73, and 73 + 22 = 95, so
// title and content stop at the same edge. Change kContentRight together with the button's
// measures.
constexpr qreal kSideInset = 20;
constexpr qreal kBottomGap = 15;
constexpr qreal kIconInset = 17;
constexpr qreal kIconSize = 54;
constexpr qreal kTitleGap = 17;
constexpr qreal kTitleToButton = 22;
constexpr qreal kContentRight = 95;
constexpr qreal kButtonRight = 15;
constexpr qreal kButtonWidth = 58;
constexpr qreal kButtonHeight = 30;
constexpr qreal kButtonRadius = 4;
// (119, 119, 119) on the white card is 4.48:1, just short of readable small text.
const QColor kContentColor = ui::Color::rgb(112, 112, 112);
// The claim green is dark enough for its white title (4.5:1); the claimed grey takes a grey
// title, white on it is unreadable.
const QColor kClaimColor = ui::Color::rgb(30, 122, 102);
const QColor kClaimTitleColor = Qt::white;
const QColor kClaimedTitleColor = ui::Color::rgb(102, 102, 102);
const QString kClaimPath = QStringLiteral("information/expense-api/add-collect");
} // namespace

HomeCardOptionCell::HomeCardOptionCell(QWidget *parent)
    : HomeSectionCell(parent) {
    createUI();
}

ui::View *HomeCardOptionCell::bgView() {
    if (!m_bgView) {
        m_bgView = UIKitFactory::viewWithColor(Qt::white, contentView());
        m_bgView->setObjectName(QStringLiteral("bgView"));
    }
    return m_bgView;
}

ui::ImageView *HomeCardOptionCell::iconImg() {
    if (!m_iconImg) {
        m_iconImg = new ui::ImageView(bgView());
        m_iconImg->setObjectName(QStringLiteral("iconImg"));
        // Half of 54 is a radius of 27, which turns the square picture into a circle.
        m_iconImg->setCornerRadius(kIconSize / 2);
        m_iconImg->setClipsToBounds(true);
    }
    return m_iconImg;
}

ui::Label *HomeCardOptionCell::titleLabel() {
    if (!m_titleLabel) {
        m_titleLabel = UIKitFactory::labelWithText(
            {}, Theme::text(), Theme::semibold(Theme::kTitleFontSize), bgView());
        m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    }
    return m_titleLabel;
}

ui::Label *HomeCardOptionCell::contentLabel() {
    if (!m_contentLabel) {
        m_contentLabel = UIKitFactory::labelWithText(
            {}, kContentColor, Theme::regular(Theme::kBodyFontSize), bgView());
        m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    }
    return m_contentLabel;
}

ui::Button *HomeCardOptionCell::receiveBtn() {
    if (!m_receiveBtn) {
        m_receiveBtn = UIKitFactory::buttonWithTitle(
            {}, Qt::white, Theme::medium(Theme::kBodyFontSize), this, [this] { actionReceive(); },
            bgView());
        m_receiveBtn->setObjectName(QStringLiteral("receiveBtn"));
        m_receiveBtn->setCornerRadius(kButtonRadius);
        m_receiveBtn->setClipsToBounds(true);
    }
    return m_receiveBtn;
}

void HomeCardOptionCell::createUI() {
    setSelectionStyle(SelectionStyle::None);
    ui::View *content = contentView();
    ui::AnchorLayout::make(bgView(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(content).offset(kSideInset);
        m.right().equalTo(content).offset(-kSideInset);
        m.top().equalTo(content);
        m.bottom().equalTo(content).offset(-kBottomGap);
    });
    ui::AnchorLayout::make(iconImg(), [&](ui::ConstraintMaker &m) {
        m.left().top().equalTo(m_bgView).offset(kIconInset);
        m.size().equalTo(QSizeF(kIconSize, kIconSize));
    });
    // Placed ahead of the title, whose right edge is anchored to m_receiveBtn: that member is null
    // until receiveBtn() has run.
    ui::AnchorLayout::make(receiveBtn(), [&](ui::ConstraintMaker &m) {
        m.right().equalTo(m_bgView).offset(-kButtonRight);
        m.centerY().equalTo(m_bgView);
        m.size().equalTo(QSizeF(kButtonWidth, kButtonHeight));
    });
    ui::AnchorLayout::make(titleLabel(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::right(m_iconImg)).offset(kTitleGap);
        m.top().equalTo(m_iconImg);
        m.right().equalTo(ui::Anchor::left(m_receiveBtn)).offset(-kTitleToButton);
    });
    ui::AnchorLayout::make(contentLabel(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(m_titleLabel);
        m.bottom().equalTo(m_iconImg);
        m.right().equalTo(m_bgView).offset(-kContentRight);
    });
}

void HomeCardOptionCell::showClaimed(bool claimed) {
    ui::Button *button = receiveBtn();
    button->setTitle(LocalizedText(claimed ? QStringLiteral("已领取") : QStringLiteral("领券")));
    button->setBackgroundColor(claimed ? Theme::paleGrey() : kClaimColor);
    button->setTitleColor(claimed ? kClaimedTitleColor : kClaimTitleColor);
    button->setUserInteractionEnabled(!claimed);
}

void HomeCardOptionCell::setExpendDM(const InformExpendDM &expendDM) {
    m_expendDM = expendDM;
    m_exp_id = expendDM.id;
    // Drops the previous card's picture, so a reused row does not show it while the new one is
    // loading.
    iconImg()->setImage({});
    iconImg()->setImageUrl(QUrl(expendDM.img_url));
    titleLabel()->setText(expendDM.name);
    contentLabel()->setText(expendDM.remark);
    showClaimed(expendDM.is_collect);
    // Comes after showClaimed, which turns touch back on for an unclaimed card; a card whose claim
    // is still unanswered has to stay locked when it returns to this row.
    if (m_pendingIds.contains(m_exp_id))
        receiveBtn()->setUserInteractionEnabled(false);
}

void HomeCardOptionCell::actionReceive() {
    if (m_expendDM.is_collect || m_pendingIds.contains(m_exp_id))
        return;
    if (AccountManager::isNeedLogin()) {
        AccountManager::showLoginView();
        return;
    }
    // Copied because m_exp_id changes when the row gets another card. If card A is being claimed
    // and the row turns to B, m_pendingIds holds A, B can be claimed as well, and A's answer still
    // carries A's id.
    const QString cardId = m_exp_id;
    m_pendingIds.insert(cardId);
    receiveBtn()->setUserInteractionEnabled(false);
    SessionRequest::postWithParam<BaseResponse>(
        InformCardOperateParam::forCard(cardId), kClaimPath,
        [this, cardId](const std::optional<QZError> &error,
                       const std::optional<BaseResponse> &response) {
            // Removed whatever the outcome, so a failed claim can be tried again.
            m_pendingIds.remove(cardId);
            QWidget *table = parentWidget();
            const bool claimed = response && response->success;
            // Told before the check on the shown card, since the list must learn of the claim even
            // when this row has moved on.
            if (claimed && m_blockClaimed)
                m_blockClaimed(cardId);
            if (table) {
                if (claimed)
                    HUDProgress::showToastText(table, LocalizedText(QStringLiteral("领取成功")));
                else
                    ResponseToast::handle(table, error, response);
            }
            // The row may show another card by now; only its own card's state changes.
            if (cardId != m_exp_id)
                return;
            if (claimed)
                m_expendDM.is_collect = true;
            // After a failure is_collect is still false, and this call unlocks the button that was
            // locked when the claim was sent.
            showClaimed(m_expendDM.is_collect);
        },
        this);
}
