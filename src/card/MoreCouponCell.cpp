/*
 * Lays out a row for one of the user's cards and runs its removal. setExpendDM() fills the row
 * from a card and keeps the card's id. A press on the button goes to actionCancel(), which asks
 * for confirmation, then to removeCard(), which posts the request, and on success the delegate is
 * told. The row itself stays unchanged after a removal; what follows in the list is left to the
 * delegate. The alert and the reply can both come after the cell is gone, so their callbacks hold
 * it by weak pointers.
 */
#include "card/MoreCouponCell.h"

#include "app/content/InformCardOperateParam.h"
#include "app/shell/LocalizedText.h"
#include "card/CardInfoLine.h"
#include "card/CardWhiteLabel.h"
#include "card/MoreCouponCellDelegate.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/AlertExtension.h"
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
// Space above the card inside its own cell; the card's bottom is flush with the cell, so adjoining
// rows show a gap of 20.
constexpr qreal kBgTop = 20;
constexpr qreal kIconLeft = 19;
// Measured from the icon's right edge: the texts begin 19 + 64 + 39 = 122 from the card's left
// edge.
constexpr qreal kTextLeft = 39;
constexpr qreal kNameRight = 15;
constexpr qreal kNameTop = 5;
constexpr qreal kAddressRight = 10;
constexpr qreal kTextFontSize = 12;
const QString kRemovePath = QStringLiteral("information/expense-api/del-collect");

ui::Label *infoLabel(QWidget *parent) {
    return UIKitFactory::labelWithText({}, Theme::secondaryText(), Theme::regular(kTextFontSize),
                                       parent);
}
} // namespace

MoreCouponCell::MoreCouponCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

void MoreCouponCell::createUI() {
    setBackgroundColor(Theme::paleGrey());
    contentView()->setBackgroundColor(Theme::paleGrey());
    setSelectionStyle(SelectionStyle::None);
    m_bgImg = UIKitFactory::imageViewWithNamed(QStringLiteral("more_coupon_background"), this);
    m_bgImg->setObjectName(QStringLiteral("bgImg"));
    m_iconImg = UIKitFactory::imageViewWithNamed({}, this);
    m_iconImg->setObjectName(QStringLiteral("iconImg"));
    m_iconImg->setBackgroundColor(Qt::black);
    // Half of 64 is 32, which makes the square a circle; the clipping below cuts the picture to
    // it.
    m_iconImg->setCornerRadius(CardWhiteLabel::kIconSize / 2);
    m_iconImg->setClipsToBounds(true);
    m_nameLabel = UIKitFactory::labelWithText({}, Theme::text(),
                                              Theme::semibold(Theme::kTitleFontSize), this);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setAlignment(Qt::AlignCenter);
    m_endLabel = infoLabel(this);
    m_endLabel->setObjectName(QStringLiteral("endLabel"));
    m_phoneLabel = infoLabel(this);
    m_phoneLabel->setObjectName(QStringLiteral("phoneLabel"));
    m_addressLabel = infoLabel(this);
    m_addressLabel->setObjectName(QStringLiteral("addressLabel"));
    m_cancelBtn = UIKitFactory::buttonWithImage(
        QStringLiteral("more_coupon_cancel"), {}, this, [this] { actionCancel(); }, this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));

    ui::AnchorLayout::make(m_bgImg, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(this).offset(kBgTop);
        m.bottom().equalTo(this);
        m.left().equalTo(this).offset(Theme::kSideInset);
        m.right().equalTo(this).offset(-Theme::kSideInset);
    });
    ui::AnchorLayout::make(m_iconImg, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(m_bgImg).offset(kIconLeft);
        // Centred on the cell, not the card: in a cell 160 high the icon's centre is at 80, while
        // the card spans 20 to 160 and has its centre at 90.
        m.centerY().equalTo(this);
        m.size().equalTo(QSizeF(CardWhiteLabel::kIconSize, CardWhiteLabel::kIconSize));
    });
    ui::AnchorLayout::make(m_nameLabel, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::right(m_iconImg)).offset(kTextLeft);
        m.right().equalTo(m_bgImg).offset(-kNameRight);
        m.top().equalTo(m_bgImg).offset(kNameTop);
    });
    ui::AnchorLayout::make(m_endLabel, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::right(m_iconImg)).offset(kTextLeft);
        m.top().equalTo(ui::Anchor::bottom(m_nameLabel)).offset(CardWhiteLabel::kLineGap);
    });
    ui::AnchorLayout::make(m_phoneLabel, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::right(m_iconImg)).offset(kTextLeft);
        m.top().equalTo(ui::Anchor::bottom(m_endLabel)).offset(CardWhiteLabel::kLineGap);
    });
    ui::AnchorLayout::make(m_addressLabel, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::right(m_iconImg)).offset(kTextLeft);
        m.top().equalTo(ui::Anchor::bottom(m_phoneLabel)).offset(CardWhiteLabel::kLineGap);
        // Elided before the remove button, which sits in the card's corner beside it.
        m.right().equalTo(ui::Anchor::left(m_cancelBtn)).offset(-kAddressRight);
    });
    // Only the corner is pinned, so the button's size is its own. The address line above needs the
    // button to exist, but not to be placed yet.
    ui::AnchorLayout::make(m_cancelBtn,
                           [&](ui::ConstraintMaker &m) { m.right().bottom().equalTo(m_bgImg); });
}

void MoreCouponCell::setExpendDM(const InformExpendDM &expendDM) {
    m_expendDM = expendDM;
    // A removal works from this id, which actionCancel() copies when the button is pressed.
    m_id = expendDM.id;
    // Cleared first so a reused row does not show the previous card's picture while the new one
    // loads.
    m_iconImg->setImage({});
    m_iconImg->setImageUrl(QUrl(expendDM.img_url));
    m_nameLabel->setText(expendDM.name);
    m_endLabel->setText(
        CardInfoLine::line(LocalizedText(QStringLiteral("有效时间")), expendDM.end_time));
    m_phoneLabel->setText(
        CardInfoLine::line(LocalizedText(QStringLiteral("电话")), expendDM.phone));
    m_addressLabel->setText(
        CardInfoLine::line(LocalizedText(QStringLiteral("地址")), expendDM.address));
}

void MoreCouponCell::actionCancel() {
    // The row may show another card by the time the alert is answered.
    const QString cardId = m_id;
    QPointer<MoreCouponCell> self(this);
    AlertExtension::showWithStyle(
        AlertExtension::Style::Alert, LocalizedText(QStringLiteral("提示")),
        LocalizedText(QStringLiteral("确定移除消费卡？")),
        {LocalizedText(QStringLiteral("确定")), LocalizedText(QStringLiteral("取消"))}, {0, 1},
        [self, cardId](int index, const QString &) {
            // Index 0 is the confirming button, first in the list above; index 1 cancels and does
            // nothing. If the cell was deleted meanwhile, no request is sent.
            if (index == 0 && self)
                self->removeCard(cardId);
        });
}

void MoreCouponCell::removeCard(const QString &cardId) {
    QPointer<MoreCouponCell> self(this);
    // The toast's host is taken now, while the cell exists; it may outlive the cell and can then
    // still show the result.
    QPointer<QWidget> table = parentWidget();
    SessionRequest::postWithParam<BaseResponse>(
        InformCardOperateParam::forCard(cardId), kRemovePath,
        [self, table](const std::optional<QZError> &error,
                      const std::optional<BaseResponse> &response) {
            if (!ResponseToast::handle(table, error, response))
                return;
            // Reached only on success. The delegate is read at reply time, so one set or cleared
            // during the request counts.
            if (self && self->m_delegate)
                self->m_delegate->deleateCollection();
        },
        nullptr);
}
