/*
 * Lays out a favourites row with a picture, a title of up to three lines and a date range split
 * over two adjoining labels. The constructor builds the views once, and showItem later replaces
 * only their contents, which lets one row serve many items. The card, icon, title and cancel
 * button are made by inherited helpers and kept in inherited members.
 */
#include "profile/favourites/MoreExcColCell.h"

#include "app/components/CardRowLayout.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr int kNameLines = 3;

} // namespace

MoreExcColCell::MoreExcColCell(QWidget *parent)
    : MoreColCell(parent) {
    // Called from this constructor's body, where virtual calls already reach this class's
    // overrides, such as cancelTitle. From the base constructor they would not.
    createUI();
}

void MoreExcColCell::createUI() {
    ui::View *content = contentView();
    m_bgView = makeCard(Qt::white, content);
    m_iconImg = makeIcon(QString(), content);
    m_nameLabel = makeName(kNameLines, content);
    const QFont timeFont = Theme::medium(Theme::kDetailFontSize);
    m_timeLabel = UIKitFactory::labelWithText(QString(), Theme::secondaryText(), timeFont, content);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_endLabel = UIKitFactory::labelWithText(QString(), Theme::secondaryText(), timeFont, content);
    m_endLabel->setObjectName(QStringLiteral("endLabel"));
    m_cancelBtn = makeCancelButton(content);
    // The card goes in first because the other views are its siblings, not its children, and have
    // to lie above it.
    for (QWidget *v : std::initializer_list<QWidget *>{m_bgView, m_iconImg, m_nameLabel,
                                                       m_timeLabel, m_endLabel, m_cancelBtn})
        content->addSubview(v);

    CardRowLayout::placeCard(m_bgView, content);
    CardRowLayout::placeIcon(m_iconImg, m_bgView);
    ui::AnchorLayout::make(m_nameLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_iconImg)).offset(CardRowLayout::kTextGap);
        make.top().equalTo(m_iconImg);
        make.right().equalTo(m_bgView).offset(-CardRowLayout::kTextGap);
    });
    ui::AnchorLayout::make(m_timeLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_nameLabel);
        make.bottom().equalTo(m_iconImg);
    });
    // Starts exactly where the start label ends, with no gap, so the two read as one text: "9:00"
    // and "-17:00" show as "9:00-17:00".
    ui::AnchorLayout::make(m_endLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_timeLabel));
        make.bottom().equalTo(m_iconImg);
    });
    ui::AnchorLayout::make(m_cancelBtn, [this](ui::ConstraintMaker &make) {
        make.right().bottom().equalTo(m_bgView).offset(-CardRowLayout::kButtonInset);
    });
}

void MoreExcColCell::showItem(const InformListDM &listDM) {
    m_iconImg->setImageUrl(QUrl(listDM.img_url));
    m_nameLabel->setText(listDM.title);
    m_timeLabel->setText(listDM.start_time);
    // The dash belongs to the end label, so an item without an end time shows its start alone,
    // with no trailing dash. The empty text also clears what a reused row showed before.
    m_endLabel->setText(listDM.end_time.isEmpty() ? QString()
                                                  : QStringLiteral("-%1").arg(listDM.end_time));
}

QString MoreExcColCell::cancelTitle() const {
    return QStringLiteral("取消"); // shown as it stands in this row
}
