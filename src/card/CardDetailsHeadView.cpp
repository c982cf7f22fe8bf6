/*
 * Builds the red header of the card detail and fills it from a loaded card. The constructor
 * creates all views, so setDetailDM can be called at any time after it and as often as a new card
 * arrives. The texts hang below each other in one chain that starts at the picture, and the return
 * button stands apart in the corner.
 */
#include "card/CardDetailsHeadView.h"

#include "app/components/WebDetailPage.h"
#include "app/shell/LocalizedText.h"
#include "card/CardInfoLine.h"
#include "card/CardWhiteLabel.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kIconTop = 40;
constexpr qreal kReturnLeft = 15;
constexpr qreal kReturnTop = 39;
const QColor kBackground = ui::Color::rgb(255, 88, 88);
} // namespace

CardDetailsHeadView::CardDetailsHeadView(QWidget *parent)
    : ui::View(parent) {
    setBackgroundColor(kBackground);
    createUI();
}

void CardDetailsHeadView::createUI() {
    m_iconImg = UIKitFactory::imageViewWithNamed({}, this);
    m_iconImg->setObjectName(QStringLiteral("iconImg"));
    // Half the side as radius turns the square picture into a circle; the clipping cuts the image
    // to it.
    m_iconImg->setCornerRadius(CardWhiteLabel::kIconSize / 2);
    m_iconImg->setClipsToBounds(true);
    m_nameLabel = CardWhiteLabel::make(Theme::kSemiboldName, CardWhiteLabel::kNameSize, 1, this);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_endLabel = CardWhiteLabel::make(Theme::kRegularName, CardWhiteLabel::kTextSize, 0, this);
    m_endLabel->setObjectName(QStringLiteral("endLabel"));
    m_phoneLabel = CardWhiteLabel::make(Theme::kRegularName, CardWhiteLabel::kTextSize, 0, this);
    m_phoneLabel->setObjectName(QStringLiteral("phoneLabel"));
    m_addressLabel = CardWhiteLabel::make(Theme::kRegularName, CardWhiteLabel::kTextSize, 0, this);
    m_addressLabel->setObjectName(QStringLiteral("addressLabel"));
    m_returnBtn = UIKitFactory::buttonWithImage(
        QStringLiteral("exhibition_details_return"), {}, this, [this] { actionReturn(); }, this);
    m_returnBtn->setObjectName(QStringLiteral("returnBtn"));

    // The picture starts the chain. Each view below is tied to the bottom of the one before it, so
    // a text that grows taller moves the following ones down instead of covering them.
    ui::AnchorLayout::make(m_iconImg, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(this).offset(kIconTop);
        m.centerX().equalTo(this);
        m.size().equalTo(QSizeF(CardWhiteLabel::kIconSize, CardWhiteLabel::kIconSize));
    });
    ui::AnchorLayout::make(m_nameLabel, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(m_iconImg)).offset(CardWhiteLabel::kNameGap);
        // The name sets the left and right edges for the other three texts, which copy them. The
        // right offset is negative because it points inwards from the right edge.
        m.left().equalTo(this).offset(CardWhiteLabel::kSideInset);
        m.right().equalTo(this).offset(-CardWhiteLabel::kSideInset);
    });
    ui::AnchorLayout::make(m_endLabel, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(m_nameLabel)).offset(CardWhiteLabel::kValidityGap);
        m.left().right().equalTo(m_nameLabel);
    });
    ui::AnchorLayout::make(m_phoneLabel, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(m_endLabel)).offset(CardWhiteLabel::kLineGap);
        m.left().right().equalTo(m_nameLabel);
    });
    ui::AnchorLayout::make(m_addressLabel, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(m_phoneLabel)).offset(CardWhiteLabel::kLineGap);
        m.left().right().equalTo(m_nameLabel);
    });
    ui::AnchorLayout::make(m_returnBtn, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(this).offset(kReturnLeft);
        m.top().equalTo(this).offset(kReturnTop);
    });
}

// Keeps the card and replaces every text and the picture, so nothing of an earlier card remains.
void CardDetailsHeadView::setDetailDM(const InformCardDetailsDM &detailDM) {
    m_detailDM = detailDM;
    m_iconImg->setImageUrl(QUrl(detailDM.img_url));
    m_nameLabel->setText(detailDM.name);
    // The three lines are label, colon and value joined: the phone 123 gives 电话：123 in the Chinese
    // interface. An empty value leaves the label and colon standing alone.
    m_endLabel->setText(
        CardInfoLine::line(LocalizedText(QStringLiteral("有效时间")), detailDM.end_time));
    m_addressLabel->setText(
        CardInfoLine::line(LocalizedText(QStringLiteral("地址")), detailDM.address));
    m_phoneLabel->setText(
        CardInfoLine::line(LocalizedText(QStringLiteral("电话")), detailDM.phone));
}

// Goes through the static call of WebDetailPage, so the header needs no pointer to the screen that
// shows it.
void CardDetailsHeadView::actionReturn() {
    WebDetailPage::actionReturn();
}
