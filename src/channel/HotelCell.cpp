#include "channel/HotelCell.h"

#include "kit/ui/UIKitFactory.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {
constexpr qreal kImageLeft = 15;
constexpr qreal kImageTop = 20;
constexpr qreal kImageWidth = 120;
constexpr qreal kImageHeight = 100;
constexpr qreal kImageRadius = 8;
constexpr qreal kTextGap = 15;
constexpr qreal kRightInset = 15;
constexpr qreal kContentTop = 10;
constexpr qreal kContentHeight = 35;
constexpr qreal kLookGap = 16;
const QColor kContentColor = ui::Color::rgb(153, 153, 153);
} // namespace

HotelCell::HotelCell(QWidget *parent)
    : ChannelItemCell(parent) {
    createUI();
}

ui::ImageView *HotelCell::iconImg() {
    if (!m_iconImg) {
        m_iconImg = UIKitFactory::imageViewWithNamed(QString(), contentView());
        m_iconImg->setObjectName(QStringLiteral("iconImg"));
        ViewExtension::setRoundWithCorner(m_iconImg, kImageRadius);
    }
    return m_iconImg;
}

ui::Label *HotelCell::contentLabel() {
    if (!m_contentLabel) {
        m_contentLabel = UIKitFactory::labelWithText(
            QString(), kContentColor, ui::Font::named(QStringLiteral("PingFangSC-Regular"), 12),
            contentView());
        m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
        m_contentLabel->setNumberOfLines(0);
        m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return m_contentLabel;
}

void HotelCell::createUI() {
    QWidget *sup = contentView();
    ui::ImageView *icon = iconImg();
    ui::AnchorLayout::make(icon, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(sup).offset(kImageLeft);
        m.top().equalTo(sup).offset(kImageTop);
        m.width().equalTo(kImageWidth);
        m.height().equalTo(kImageHeight);
    });
    ui::AnchorLayout::make(titleLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::top(icon));
        m.left().equalTo(ui::Anchor::right(icon)).offset(kTextGap);
        m.right().equalTo(sup).offset(-kRightInset);
    });
    ui::AnchorLayout::make(contentLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(titleLabel())).offset(kContentTop);
        m.left().equalTo(ui::Anchor::left(titleLabel()));
        m.right().equalTo(ui::Anchor::right(titleLabel()));
        m.height().equalTo(kContentHeight);
    });
    ui::AnchorLayout::make(timeBtn(), [&](ui::ConstraintMaker &m) {
        m.bottom().equalTo(ui::Anchor::bottom(icon));
        m.right().equalTo(sup).offset(-kRightInset);
    });
    ui::AnchorLayout::make(collectBtn(), [&](ui::ConstraintMaker &m) {
        m.bottom().equalTo(ui::Anchor::bottom(icon));
        m.left().equalTo(ui::Anchor::right(icon)).offset(kTextGap);
    });
    ui::AnchorLayout::make(lookBtn(), [&](ui::ConstraintMaker &m) {
        m.bottom().equalTo(ui::Anchor::bottom(icon));
        m.left().equalTo(ui::Anchor::right(collectBtn())).offset(kLookGap);
    });
}

void HotelCell::fillOwnViews(const InformListDM &listDM) {
    iconImg()->setImageUrl(QUrl(listDM.img_url));
    contentLabel()->setText(listDM.remark);
}
