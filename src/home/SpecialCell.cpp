#include "home/SpecialCell.h"

#include "app/shell/LocalizedText.h"
#include "kit/ui/Theme.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr qreal kCornerRadius = 8;
constexpr qreal kMaskAlpha = 0.5;
constexpr int kTextInset = 25;
constexpr int kTimeTop = 7;
constexpr int kOrganizerBottom = 20;
constexpr qreal kSubjectFontSize = 20;
constexpr qreal kOrganizerFontSize = 14;

// Gives the four labels one look, a single semibold white line; only size and object name differ.
// The object name lets a label be found from outside the class.
ui::Label *whiteLabel(qreal size, const QString &name, QWidget *parent) {
    auto *label = new ui::Label(parent);
    label->setObjectName(name);
    label->setFont(ui::Font::named(Theme::kSemiboldName, size));
    label->setTextColor(Qt::white);
    label->setNumberOfLines(1);
    return label;
}

} // namespace

SpecialCell::SpecialCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

void SpecialCell::createUI() {
    ui::View *content = contentView();
    m_bgImage = new ui::ImageView(content);
    m_bgImage->setObjectName(QStringLiteral("bgImage"));
    m_bgImage->setContentMode(ui::ImageView::ContentMode::ScaleAspectFill);
    m_bgImage->setCornerRadius(kCornerRadius);
    m_bgImage->setClipsToBounds(true);
    content->addSubview(m_bgImage);

    m_maskView = new ui::View(content);
    // Black at alpha 0.5 halves the picture's brightness, so white text stays readable on a light
    // picture. The layer needs the same corner radius as the picture, or its dark corners would
    // show outside the rounded card.
    QColor mask(Qt::black);
    mask.setAlphaF(kMaskAlpha);
    m_maskView->setBackgroundColor(mask);
    m_maskView->setCornerRadius(kCornerRadius);
    m_maskView->setClipsToBounds(true);
    content->addSubview(m_maskView);

    m_subjectLabel = whiteLabel(kSubjectFontSize, QStringLiteral("subjectLabel"), content);
    m_timeLabel = whiteLabel(Theme::kDetailFontSize, QStringLiteral("timeLabel"), content);
    m_endLabel = whiteLabel(Theme::kDetailFontSize, QStringLiteral("endLabel"), content);
    m_organizerLabel = whiteLabel(kOrganizerFontSize, QStringLiteral("organizerLabel"), content);
    for (ui::Label *label : {m_subjectLabel, m_timeLabel, m_endLabel, m_organizerLabel})
        content->addSubview(label);

    // Right offsets are negative because they move inwards. The bottom has no inset: the gap
    // between two rows comes from the top inset of the lower one.
    ui::AnchorLayout::make(m_bgImage, [content](ui::ConstraintMaker &make) {
        make.top().equalTo(content).offset(Theme::kSideInset);
        make.left().equalTo(content).offset(Theme::kSideInset);
        make.right().equalTo(content).offset(-Theme::kSideInset);
        make.bottom().equalTo(content);
    });
    ui::AnchorLayout::make(m_maskView,
                           [this](ui::ConstraintMaker &make) { make.edges().equalTo(m_bgImage); });
    // The left edge is measured from the card and the right edge from the cell, so the text starts
    // at kSideInset + 25 but may run to 25 before the cell's edge.
    ui::AnchorLayout::make(m_subjectLabel, [this, content](ui::ConstraintMaker &make) {
        make.left().equalTo(m_maskView).offset(kTextInset);
        make.top().equalTo(m_maskView).offset(kTextInset);
        make.right().equalTo(content).offset(-kTextInset);
    });
    ui::AnchorLayout::make(m_timeLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_subjectLabel);
        make.top().equalTo(ui::Anchor::bottom(m_subjectLabel)).offset(kTimeTop);
    });
    // Starts where the start time ends, so the two labels read as one range.
    ui::AnchorLayout::make(m_endLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_timeLabel));
        make.top().equalTo(ui::Anchor::bottom(m_subjectLabel)).offset(kTimeTop);
    });
    ui::AnchorLayout::make(m_organizerLabel, [this, content](ui::ConstraintMaker &make) {
        make.left().equalTo(m_subjectLabel);
        make.bottom().equalTo(content).offset(-kOrganizerBottom);
        make.right().equalTo(content).offset(-kTextInset);
    });
}

// Sets the picture and all four texts on each call, so a row used again keeps nothing of its
// former item.
void SpecialCell::setListDM(const InformListDM &listDM) {
    m_listDM = listDM;
    m_bgImage->setImageUrl(QUrl(listDM.img_url));
    m_subjectLabel->setText(listDM.title);
    m_timeLabel->setText(listDM.start_time);
    // The dash belongs to the end label: "18:00" becomes "-18:00", and an item without an end time
    // shows no stray dash.
    m_endLabel->setText(listDM.end_time.isEmpty() ? QString()
                                                  : QStringLiteral("-%1").arg(listDM.end_time));
    m_organizerLabel->setText(LocalizedLine(QStringLiteral("支持单位"), listDM.company));
}
