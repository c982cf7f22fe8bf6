/*
 * Lays out one grid cell with two centred labels and two edge lines, and fills the labels from a
 * category record. The views are children of contentView(), are made on first use by the two
 * helpers below and are kept for the cell's lifetime. The constructor builds and places them once,
 * so showing another record is only a matter of new texts.
 */
#include "home/HomeServiceOptionCell.h"

#include "kit/ui/Theme.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kTitleTop = 15;
constexpr qreal kSubtitleTop = 7;
// Unqualified kSideInset in this file means this 10, not Theme::kSideInset.
constexpr qreal kSideInset = 10;
constexpr qreal kTitleSize = 14;
constexpr qreal kSubtitleSize = 10;
const QColor kLineColor = ui::Color::rgb(245, 245, 245);

ui::Label *makeLabel(QWidget *parent, const char *name, qreal size, const QColor &color) {
    auto *label = new ui::Label(parent);
    // The name comes in as a pointer, so QStringLiteral, which needs a literal, cannot be used
    // here.
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(Theme::regular(size));
    label->setTextColor(color);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

ui::View *makeLine(QWidget *parent, const char *name) {
    auto *line = new ui::View(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setBackgroundColor(kLineColor);
    return line;
}
} // namespace

HomeServiceOptionCell::HomeServiceOptionCell(QWidget *parent)
    : ui::CollectionViewCell(parent) {
    createUI();
}

ui::Label *HomeServiceOptionCell::titleLabel() {
    if (!m_titleLabel)
        m_titleLabel = makeLabel(contentView(), "titleLabel", kTitleSize, Theme::text());
    return m_titleLabel;
}

ui::Label *HomeServiceOptionCell::subtitleLabel() {
    if (!m_subtitleLabel)
        m_subtitleLabel =
            makeLabel(contentView(), "subtitleLabel", kSubtitleSize, Theme::detailText());
    return m_subtitleLabel;
}

ui::View *HomeServiceOptionCell::vLineV() {
    if (!m_vLineV)
        m_vLineV = makeLine(contentView(), "vLineV");
    return m_vLineV;
}

ui::View *HomeServiceOptionCell::vLineH() {
    if (!m_vLineH)
        m_vLineH = makeLine(contentView(), "vLineH");
    return m_vLineH;
}

void HomeServiceOptionCell::createUI() {
    ui::View *content = contentView();
    ui::AnchorLayout::make(titleLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(content).offset(kTitleTop);
        // The equal insets on both sides already centre the label: in a cell 120 wide it spans 10
        // to 110, around 60. Changing one inset alone would contradict this line.
        m.centerX().equalTo(content);
        m.left().equalTo(content).offset(kSideInset);
        m.right().equalTo(content).offset(-kSideInset);
    });
    ui::AnchorLayout::make(subtitleLabel(), [&](ui::ConstraintMaker &m) {
        // Hangs from the title's lower edge, so the title must be built first, and a taller title
        // pushes the remark down.
        m.top().equalTo(ui::Anchor::bottom(m_titleLabel)).offset(kSubtitleTop);
        m.centerX().equalTo(content);
        m.left().equalTo(content).offset(kSideInset);
        m.right().equalTo(content).offset(-kSideInset);
    });
    ui::AnchorLayout::make(vLineV(), [&](ui::ConstraintMaker &m) {
        // Lines on the right and bottom edges only, so two neighbouring cells have one line
        // between them, not two.
        m.right().top().bottom().equalTo(content);
        m.width().equalTo(Theme::kHairline);
    });
    ui::AnchorLayout::make(vLineH(), [&](ui::ConstraintMaker &m) {
        m.left().right().bottom().equalTo(content);
        m.height().equalTo(Theme::kHairline);
    });
}

// Sets both texts for every record, so a cell used again keeps nothing of the one before; an empty
// remark blanks the second label.
void HomeServiceOptionCell::setCategoryServiceDM(const InformCategoryDM &categoryServiceDM) {
    m_categoryServiceDM = categoryServiceDM;
    titleLabel()->setText(categoryServiceDM.name);
    subtitleLabel()->setText(categoryServiceDM.remark);
}
