#include "home/HomeTitleCell.h"

#include "kit/ui/Theme.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kStripHeight = 10;
constexpr qreal kTitleTop = 25;
constexpr qreal kDecorationGap = 5;
const QString kDecoration = QStringLiteral("exhibition_details_decoration");

ui::ImageView *makeDecoration(QWidget *parent, const char *name) {
    auto *image = new ui::ImageView(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setImageNamed(kDecoration);
    return image;
}
} // namespace

HomeTitleCell::HomeTitleCell(QWidget *parent)
    : HomeSectionCell(parent) {
    createUI();
}

// Despite its name it does not fill the cell: createUI gives it a height of 10 at the top edge.
ui::View *HomeTitleCell::bgView() {
    if (!m_bgView) {
        m_bgView = new ui::View(contentView());
        m_bgView->setObjectName(QStringLiteral("bgView"));
        m_bgView->setBackgroundColor(Theme::paleGrey());
    }
    return m_bgView;
}

ui::Label *HomeTitleCell::titleLabel() {
    if (!m_titleLabel) {
        m_titleLabel = new ui::Label(contentView());
        m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
        m_titleLabel->setTextColor(Theme::text());
        m_titleLabel->setFont(Theme::medium(Theme::kTitleFontSize));
    }
    return m_titleLabel;
}

ui::ImageView *HomeTitleCell::leftImg() {
    if (!m_leftImg)
        m_leftImg = makeDecoration(contentView(), "leftImg");
    return m_leftImg;
}

ui::ImageView *HomeTitleCell::rightImg() {
    if (!m_rightImg)
        m_rightImg = makeDecoration(contentView(), "rightImg");
    return m_rightImg;
}

void HomeTitleCell::createUI() {
    setSelectionStyle(SelectionStyle::None);
    ui::View *content = contentView();
    ui::AnchorLayout::make(bgView(), [&](ui::ConstraintMaker &m) {
        m.left().right().top().equalTo(content);
        m.height().equalTo(kStripHeight);
    });
    // The label is made by this getter call, and the two blocks below use m_titleLabel directly,
    // so this one has to stay ahead of them.
    ui::AnchorLayout::make(titleLabel(), [&](ui::ConstraintMaker &m) {
        m.centerX().equalTo(content);
        m.top().equalTo(content).offset(kTitleTop);
    });
    // Both pictures are tied to the title and move with its width. In a cell 375 wide, a title of
    // 80 spans 147.5 to 227.5, so the left picture ends at 142.5 and the right one starts at
    // 232.5.
    ui::AnchorLayout::make(leftImg(), [&](ui::ConstraintMaker &m) {
        m.right().equalTo(ui::Anchor::left(m_titleLabel)).offset(-kDecorationGap);
        m.centerY().equalTo(m_titleLabel);
    });
    ui::AnchorLayout::make(rightImg(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::right(m_titleLabel)).offset(kDecorationGap);
        m.centerY().equalTo(m_titleLabel);
    });
}
