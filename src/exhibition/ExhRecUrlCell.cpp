/*
 * Builds a row's picture, title and arrow once, in the constructor, and refills them for each
 * link. The title and the arrow both hang from the picture's bottom edge, so a change to the
 * picture's height moves them too. setFollowDM can run again on the same cell, since it only
 * replaces the stored link, the picture address and the title.
 */
#include "exhibition/ExhRecUrlCell.h"

#include "kit/ui/Theme.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

// The title starts at 170 + 15 = 185 points, which leaves 35 of the row's 220 for it. A taller
// picture needs taller rows from the screen that holds the cell.
constexpr int kImageHeight = 170;
constexpr int kImageInset = 15;
constexpr int kTitleTop = 15;
constexpr int kTitleLeft = 30;
// Larger than kArrowRight on purpose: the arrow ends 30 from the right edge and the title ends 50
// from it, so an arrow up to 20 wide stays clear of the text.
constexpr int kTitleRight = 50;
constexpr int kArrowRight = 30;
constexpr qreal kTitleFontSize = 14;

} // namespace

ExhRecUrlCell::ExhRecUrlCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

void ExhRecUrlCell::createUI() {
    ui::View *content = contentView();
    m_imgView = new ui::ImageView(content);
    m_imgView->setObjectName(QStringLiteral("followImage"));
    m_imgView->setContentMode(ui::ImageView::ContentMode::ScaleAspectFill);
    // Aspect fill can make the picture larger than its frame; without clipping it would spill over
    // the title.
    m_imgView->setClipsToBounds(true);
    m_imgView->setBackgroundColor(Qt::transparent);
    content->addSubview(m_imgView);

    m_titleLabel = new ui::Label(content);
    m_titleLabel->setObjectName(QStringLiteral("followTitle"));
    m_titleLabel->setFont(Theme::medium(kTitleFontSize));
    m_titleLabel->setTextColor(Theme::text());
    m_titleLabel->setNumberOfLines(1);
    m_titleLabel->setBackgroundColor(Qt::transparent);
    content->addSubview(m_titleLabel);

    m_arrowView = new ui::ImageView(content);
    m_arrowView->setObjectName(QStringLiteral("enterImg"));
    m_arrowView->setImageNamed(QStringLiteral("all_enter"));
    content->addSubview(m_arrowView);

    ui::AnchorLayout::make(m_imgView, [content](ui::ConstraintMaker &make) {
        make.top().equalTo(content);
        make.left().equalTo(content).offset(kImageInset);
        make.right().equalTo(content).offset(-kImageInset);
        make.height().equalTo(kImageHeight);
    });
    ui::AnchorLayout::make(m_titleLabel, [this, content](ui::ConstraintMaker &make) {
        make.top().equalTo(ui::Anchor::bottom(m_imgView)).offset(kTitleTop);
        make.left().equalTo(content).offset(kTitleLeft);
        make.right().equalTo(content).offset(-kTitleRight);
    });
    ui::AnchorLayout::make(m_arrowView, [this, content](ui::ConstraintMaker &make) {
        make.right().equalTo(content).offset(-kArrowRight);
        make.top().equalTo(ui::Anchor::bottom(m_imgView)).offset(kTitleTop);
    });
}

// Keeps its own copy, so followDM() still answers after the caller's object is gone.
void ExhRecUrlCell::setFollowDM(const InformFollowDM &followDM) {
    m_followDM = followDM;
    m_imgView->setImageUrl(QUrl(followDM.img_url));
    m_titleLabel->setText(followDM.title);
}
