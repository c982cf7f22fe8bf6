/*
 * Builds a grid item from a picture and a one-line title, both made by their getters on first use
 * and constrained once by createUI from the constructor. Afterwards setListDM replaces the
 * contents while the constraints stay as they are, which is what lets one cell serve different
 * items.
 */
#include "channel/ShowCell.h"

#include "kit/ui/ImageExtension.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kImageTop = 20;
constexpr qreal kImageHeight = 120;
constexpr qreal kTitleTop = 10;
} // namespace

ShowCell::ShowCell(QWidget *parent)
    : ui::CollectionViewCell(parent) {
    createUI();
}

ui::ImageView *ShowCell::iconImg() {
    if (!m_iconImg) {
        // This bundled image is what the view starts with, before setListDM gives it an item's
        // picture.
        m_iconImg = UIKitFactory::imageViewWithNamed(QStringLiteral("占位"), contentView());
        m_iconImg->setObjectName(QStringLiteral("iconImg"));
    }
    return m_iconImg;
}

ui::Label *ShowCell::titleLabel() {
    if (!m_titleLabel) {
        m_titleLabel = UIKitFactory::labelWithText(
            QString(), Theme::text(), Theme::medium(Theme::kDetailFontSize), contentView());
        m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
        // One line keeps the text height the same for short and long titles, so items in a grid
        // row stay even.
        m_titleLabel->setNumberOfLines(1);
    }
    return m_titleLabel;
}

void ShowCell::createUI() {
    QWidget *sup = contentView();
    ui::ImageView *icon = iconImg();
    ui::AnchorLayout::make(icon, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(sup).offset(kImageTop);
        m.left().right().equalTo(sup);
        m.height().equalTo(kImageHeight);
    });
    // The title starts at 20 + 120 + 10 = 150 from the top and takes its sides from the picture,
    // which spans the whole cell.
    ui::AnchorLayout::make(titleLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(icon)).offset(kTitleTop);
        m.left().equalTo(ui::Anchor::left(icon));
        m.right().equalTo(ui::Anchor::right(icon));
    });
}

// A white image accompanies the URL, so the picture area stays blank rather than coloured while
// there is no picture to show.
void ShowCell::setListDM(const InformListDM &listDM) {
    m_listDM = listDM;
    iconImg()->setImageUrl(QUrl(listDM.img_url), ImageExtension::imageWithColor(Qt::white));
    titleLabel()->setText(listDM.title);
}
