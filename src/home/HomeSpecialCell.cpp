/*
 * Builds a table row whose look is fixed when it is constructed: a strip, a rounded picture and a
 * caption inside the picture. The getters create their views on first use, and createUI places
 * them. The record passed to setSpecialDM is only stored for specialDM() and touches no view.
 */
#include "home/HomeSpecialCell.h"

#include "app/shell/LocalizedText.h"
#include "kit/ui/Theme.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kStripHeight = 10;
constexpr qreal kPictureInset = 15;
// Counted from the row's top, so 15 stay free below the 10 of the strip. The picture ends at 25 +
// 170 = 195, which leaves 15 of kRowHeight 210 below it; change these together.
constexpr qreal kPictureTop = 25;
constexpr qreal kPictureHeight = 170;
constexpr qreal kPictureRadius = 8;
constexpr qreal kCaptionInset = 15;
constexpr qreal kCaptionBottom = 10;
} // namespace

HomeSpecialCell::HomeSpecialCell(QWidget *parent)
    : HomeSectionCell(parent) {
    createUI();
}

void HomeSpecialCell::setSpecialDM(const InformCategoryDM *specialDM) {
    // Keeps its own copy, so the caller's record may go away afterwards; null clears the stored
    // one.
    m_specialDM = specialDM ? std::optional<InformCategoryDM>(*specialDM) : std::nullopt;
}

ui::View *HomeSpecialCell::bgView() {
    if (!m_bgView) {
        m_bgView = new ui::View(contentView());
        m_bgView->setObjectName(QStringLiteral("bgView"));
        m_bgView->setBackgroundColor(Theme::paleGrey());
    }
    return m_bgView;
}

ui::ImageView *HomeSpecialCell::imgView() {
    if (!m_imgView) {
        m_imgView = new ui::ImageView(contentView());
        m_imgView->setObjectName(QStringLiteral("imgView"));
        m_imgView->setImageNamed(QStringLiteral("home_special"));
        m_imgView->setContentMode(ui::ImageView::ContentMode::ScaleAspectFill);
        m_imgView->setCornerRadius(kPictureRadius);
        // Aspect fill can scale the picture beyond its frame. In a row 375 wide the frame is 345
        // by 170, so a square picture grows to 345 by 345 and 175 of its height must be cut off.
        m_imgView->setClipsToBounds(true);
    }
    return m_imgView;
}

ui::Label *HomeSpecialCell::titleLabel() {
    if (!m_titleLabel) {
        // A child of the picture, not of contentView(), so it moves with the picture; calling
        // imgView() makes sure the parent exists.
        m_titleLabel = new ui::Label(imgView());
        m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
        m_titleLabel->setTextColor(Qt::white);
        m_titleLabel->setFont(Theme::medium(Theme::kBodyFontSize));
        m_titleLabel->setText(LocalizedText(QStringLiteral("Calvera城市服务特别专区")));
    }
    return m_titleLabel;
}

void HomeSpecialCell::createUI() {
    setSelectionStyle(SelectionStyle::None);
    ui::View *content = contentView();
    ui::AnchorLayout::make(bgView(), [&](ui::ConstraintMaker &m) {
        m.left().right().top().equalTo(content);
        m.height().equalTo(kStripHeight);
    });
    ui::AnchorLayout::make(imgView(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(content).offset(kPictureInset);
        m.right().equalTo(content).offset(-kPictureInset);
        m.top().equalTo(content).offset(kPictureTop);
        m.height().equalTo(kPictureHeight);
    });
    ui::AnchorLayout::make(titleLabel(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(m_imgView).offset(kCaptionInset);
        // Relative to the picture: its lower edge is at 195, so the caption ends at 185.
        m.bottom().equalTo(m_imgView).offset(-kCaptionBottom);
    });
}
