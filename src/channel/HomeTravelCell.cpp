/*
 * Builds a table row whose views are all created and constrained once in the constructor, then
 * refilled by setDmDetail for whichever item the row shows. The picture's left edge sits on the
 * row's vertical middle line, and both labels end against the picture, so the text can't run into
 * it. Filling changes only texts and image, never constraints.
 */
#include "channel/HomeTravelCell.h"

#include "kit/ui/ImageExtension.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kTextToImage = 10;
// Applied once above and once below the row's centre line, so title and summary end up 4 apart.
constexpr qreal kCentreGap = 2;
const QColor kPlaceholderColor = QColor::fromRgbF(0.8, 0.8, 0.8);
} // namespace

HomeTravelCell::HomeTravelCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

void HomeTravelCell::createUI() {
    QWidget *sup = contentView();
    contentView()->setBackgroundColor(Qt::white);
    m_imgvIcon = UIKitFactory::imageViewWithNamed(QString(), sup);
    m_imgvIcon->setObjectName(QStringLiteral("imgvIcon"));
    m_labTitle = UIKitFactory::labelWithText(QString(), Theme::text(),
                                             Theme::medium(Theme::kBodyFontSize), sup);
    m_labTitle->setObjectName(QStringLiteral("labTitle"));
    m_labDetial = UIKitFactory::labelWithText(QString(), Theme::detailText(),
                                              Theme::regular(Theme::kDetailFontSize), sup);
    m_labDetial->setObjectName(QStringLiteral("labDetial"));

    // Constrained first because both labels take their right edge from the picture's left edge. In
    // a row 360 wide the picture runs from 180 to 360 and the text stops at 170.
    ui::AnchorLayout::make(m_imgvIcon, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::centerX(sup));
        m.right().top().bottom().equalTo(sup);
    });
    ui::AnchorLayout::make(m_labTitle, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(sup).offset(Theme::kSideInset);
        m.right().equalTo(ui::Anchor::left(m_imgvIcon)).offset(-kTextToImage);
        m.bottom().equalTo(ui::Anchor::centerY(sup)).offset(-kCentreGap);
    });
    ui::AnchorLayout::make(m_labDetial, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(ui::Anchor::left(m_labTitle));
        m.right().equalTo(ui::Anchor::left(m_imgvIcon)).offset(-kTextToImage);
        m.top().equalTo(ui::Anchor::centerY(sup)).offset(kCentreGap);
    });
}

void HomeTravelCell::setDmDetail(const InformListDM &dmDetail) {
    m_dmDetail = dmDetail;
    m_labTitle->setText(dmDetail.title);
    m_labDetial->setText(dmDetail.remark);
    // The grey image goes along with the URL so that the right half has something to show without
    // the item's picture.
    m_imgvIcon->setImageUrl(QUrl(dmDetail.img_url),
                            ImageExtension::imageWithColor(kPlaceholderColor));
}
