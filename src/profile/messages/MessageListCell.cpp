/*
 * Lays out a message row and fills it from a MessageDM. The constructor builds the views once;
 * setDmMessage then sets the texts, the title and time colours and the dot's visibility anew, so a
 * reused row keeps nothing of its previous message. rowHeight adds up the same fonts and gaps that
 * createUI lays out, so a change to one has to be made in the other.
 */
#include "profile/messages/MessageListCell.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

constexpr int kTitleTop = 20;
constexpr int kTextRight = 50;
constexpr int kLineGap = 7;
constexpr int kBottom = 20;
constexpr int kBadgeSize = 8;
constexpr int kBadgeRight = 15;
const QColor kUnreadColor(53, 53, 53);
const QColor kBadgeColor(197, 53, 57);

QFont regular(qreal size) {
    return Theme::regular(size);
}

// Rounded up to a whole number, 19.2 to 20 for example, so that the row height never falls short
// of its text.
qreal lineHeight(qreal size) {
    return std::ceil(QFontMetricsF(regular(size)).height());
}

// One device pixel.
qreal hairline() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the ratio counts as 1.
    const qreal scale = screen ? screen->devicePixelRatio() : 1;
    // A ratio of 2 gives 0.5. The lower bound of 1 keeps the line from growing thicker than 1 and
    // rules out a division by zero.
    return 1 / qMax<qreal>(1, scale);
}

} // namespace

MessageListCell::MessageListCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

// Static, so the list can ask for it without a cell. The gaps make 20 + 7 + 7 + 20 = 54; with line
// heights of 20, 17 and 15 the row is 106 high.
qreal MessageListCell::rowHeight() {
    return kTitleTop + lineHeight(Theme::kTitleFontSize) + kLineGap +
           lineHeight(Theme::kBodyFontSize) + kLineGap + lineHeight(Theme::kDetailFontSize) +
           kBottom;
}

void MessageListCell::createUI() {
    ui::View *content = contentView();
    m_labTitle = UIKitFactory::labelWithText(QString(), kUnreadColor,
                                             regular(Theme::kTitleFontSize), content);
    m_labTitle->setObjectName(QStringLiteral("labTitle"));
    m_labSubTitle = UIKitFactory::labelWithText(QString(), Theme::detailText(),
                                                regular(Theme::kBodyFontSize), content);
    m_labSubTitle->setObjectName(QStringLiteral("labSubTitle"));
    m_labTime = UIKitFactory::labelWithText(QString(), kUnreadColor,
                                            regular(Theme::kDetailFontSize), content);
    m_labTime->setObjectName(QStringLiteral("labTime"));
    m_vBadge = UIKitFactory::viewWithColor(kBadgeColor, content);
    m_vBadge->setObjectName(QStringLiteral("vBadge"));
    // Half the side length turns the square into a circle.
    m_vBadge->setCornerRadius(kBadgeSize / 2.0);
    m_vLine = UIKitFactory::viewWithColor(Theme::formGround(), content);
    m_vLine->setObjectName(QStringLiteral("vLine"));
    for (QWidget *v :
         std::initializer_list<QWidget *>{m_labTitle, m_labSubTitle, m_labTime, m_vBadge, m_vLine})
        content->addSubview(v);

    ui::AnchorLayout::make(m_labTitle, [content](ui::ConstraintMaker &make) {
        make.top().equalTo(content).offset(kTitleTop);
        make.left().equalTo(content).offset(Theme::kSideInset);
        // The 50 on the right leaves room for the dot, which takes up 15 + 8 = 23 from the edge.
        make.right().equalTo(content).offset(-kTextRight);
    });
    ui::AnchorLayout::make(m_labSubTitle, [this, content](ui::ConstraintMaker &make) {
        make.top().equalTo(ui::Anchor::bottom(m_labTitle)).offset(kLineGap);
        make.left().equalTo(m_labTitle);
        make.right().equalTo(content).offset(-kTextRight);
    });
    // Pinned to the summary above and to the content's bottom, the time closes the vertical chain
    // of texts. The chain fits only while the row has the height that rowHeight returns.
    ui::AnchorLayout::make(m_labTime, [this, content](ui::ConstraintMaker &make) {
        make.top().equalTo(ui::Anchor::bottom(m_labSubTitle)).offset(kLineGap);
        make.left().equalTo(m_labTitle);
        make.bottom().equalTo(content).offset(-kBottom);
    });
    ui::AnchorLayout::make(m_vBadge, [this, content](ui::ConstraintMaker &make) {
        make.width().height().equalTo(kBadgeSize);
        make.right().equalTo(content).offset(-kBadgeRight);
        // Centred on the title, not on the whole row.
        make.centerY().equalTo(m_labTitle);
    });
    ui::AnchorLayout::make(m_vLine, [this, content](ui::ConstraintMaker &make) {
        // The line begins under the texts and runs to the row's right edge.
        make.left().equalTo(m_labTitle);
        make.right().bottom().equalTo(content);
        make.height().equalTo(hairline());
    });
}

void MessageListCell::setDmMessage(const MessageDM &dmMessage) {
    m_dmMessage = dmMessage;
    m_labTitle->setText(dmMessage.title);
    m_labSubTitle->setText(dmMessage.remark);
    m_labTime->setText(dmMessage.create_time);
    m_vBadge->setHidden(dmMessage.is_read);
    // A read message fades its title and time; the summary has the same colour in both states.
    const QColor color = dmMessage.is_read ? Theme::cancelText() : kUnreadColor;
    m_labTitle->setTextColor(color);
    m_labTime->setTextColor(color);
}

// The dot keeps its red under the row's highlight.
void MessageListCell::setHighlighted(bool highlighted, bool animated) {
    // The base call comes first, so that the red is set last and wins over any background change
    // made there.
    ui::TableViewCell::setHighlighted(highlighted, animated);
    m_vBadge->setBackgroundColor(kBadgeColor);
}

void MessageListCell::setSelected(bool selected, bool animated) {
    // Same order as in setHighlighted, for the same reason.
    ui::TableViewCell::setSelected(selected, animated);
    m_vBadge->setBackgroundColor(kBadgeColor);
}
