/*
 * Builds a list row as a white card and fills the parts that its subclasses share. The constructor
 * creates the views once and chains their constraints: icon to card, name to icon, grey labels to
 * name and icon. After that showItem only swaps the picture and title, so showing another item
 * rebuilds nothing. The two grey labels are placed here but stay without text until a subclass
 * sets it.
 */
#include "exhibition/ExhCardRowCell.h"

#include "app/components/CardRowLayout.h"
#include "kit/ui/Theme.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr qreal kIconRadius = 8;
constexpr int kNameLeft = 15;
constexpr int kNameTop = 9;
constexpr int kNameRight = 15;
constexpr int kDetailTop = 10;
constexpr int kDetailWidth = 180;

// Gives the label its Qt parent but does not add it as a subview; createUI does that for all the
// labels in one loop.
ui::Label *rowLabel(const QString &name, qreal size, const QColor &color, QWidget *parent) {
    auto *label = new ui::Label(parent);
    label->setObjectName(name);
    label->setFont(ui::Font::named(Theme::kMediumName, size));
    label->setTextColor(color);
    label->setNumberOfLines(1);
    return label;
}

} // namespace

ExhCardRowCell::ExhCardRowCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

void ExhCardRowCell::createUI() {
    ui::View *content = contentView();
    m_bgView = new ui::View(content);
    m_bgView->setObjectName(QStringLiteral("bgView"));
    m_bgView->setBackgroundColor(Qt::white);
    content->addSubview(m_bgView);

    m_iconImg = new ui::ImageView(m_bgView);
    m_iconImg->setObjectName(QStringLiteral("iconImg"));
    m_iconImg->setContentMode(ui::ImageView::ContentMode::ScaleToFill);
    m_iconImg->setCornerRadius(kIconRadius);
    m_iconImg->setClipsToBounds(true);
    m_nameLabel =
        rowLabel(QStringLiteral("nameLabel"), Theme::kTitleFontSize, Theme::text(), m_bgView);
    m_regulationLabel = rowLabel(QStringLiteral("regulationLabel"), Theme::kDetailFontSize,
                                 Theme::secondaryText(), m_bgView);
    m_timeLabel = rowLabel(QStringLiteral("timeLabel"), Theme::kDetailFontSize,
                           Theme::secondaryText(), m_bgView);
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // could not deduce one.
    for (QWidget *view :
         {static_cast<QWidget *>(m_iconImg), static_cast<QWidget *>(m_nameLabel),
          static_cast<QWidget *>(m_regulationLabel), static_cast<QWidget *>(m_timeLabel)})
        m_bgView->addSubview(view);

    CardRowLayout::placeCard(m_bgView, content);
    CardRowLayout::placeIcon(m_iconImg, m_bgView);
    // 15 in from the row's right edge: the card's own right edge.
    ui::AnchorLayout::make(m_nameLabel, [this](ui::ConstraintMaker &make) {
        // The row's edge lies one card inset beyond the card's, so the right offset adds the inset
        // and takes off kNameRight. With the card 15 in, that is 15 - 15 = 0.
        make.left().equalTo(ui::Anchor::right(m_iconImg)).offset(kNameLeft);
        make.top().equalTo(m_iconImg).offset(kNameTop);
        make.right().equalTo(m_bgView).offset(CardRowLayout::kCardInset - kNameRight);
    });
    ui::AnchorLayout::make(m_regulationLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_nameLabel);
        make.top().equalTo(ui::Anchor::bottom(m_nameLabel)).offset(kDetailTop);
        make.width().equalTo(kDetailWidth);
    });
    // Tied to the icon's bottom rather than to the label above, so it stays in place whatever the
    // regulation text is.
    ui::AnchorLayout::make(m_timeLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_nameLabel);
        make.bottom().equalTo(m_iconImg);
    });
}

// Leaves both grey labels as they were. A subclass has to set them for each item, or a reused row
// keeps the previous item's texts.
void ExhCardRowCell::showItem(const InformListDM &listDM) {
    m_listDM = listDM;
    m_iconImg->setImageUrl(QUrl(listDM.img_url));
    m_nameLabel->setText(listDM.title);
}
