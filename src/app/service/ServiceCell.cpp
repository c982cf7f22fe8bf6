#include "app/service/ServiceCell.h"

#include "app/shell/LocalizedText.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

namespace {

constexpr int kTitleTop = 30;
constexpr int kSubtitleTop = 10;
constexpr int kLineTop = 25;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 34;
constexpr double kButtonRadius = 4;
constexpr qreal kImageSpacing = 5;

} // namespace

ServiceCell::ServiceCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    // The labels and the button exist only after addViews, and setTexts uses them unchecked, so
    // this order has to stay.
    addViews();
    setTexts(LocalizedText(QStringLiteral("在线客服")),
             LocalizedText(QStringLiteral("为您的上海之旅保驾护航")),
             LocalizedText(QStringLiteral("点击咨询")));
}

void ServiceCell::addViews() {
    m_serviceLabel = UIKitFactory::labelWithText(QString(), Theme::text(),
                                                 Theme::semibold(Theme::kHeadlineFontSize), this);
    m_subLabel = UIKitFactory::labelWithText(QString(), Theme::detailText(),
                                             Theme::regular(Theme::kBodyFontSize), this);
    m_lineView = UIKitFactory::viewWithColor(Theme::paleGrey(), this);
    // The click handler is empty on purpose of the layout: the button is there for its look, and
    // the tap is handled elsewhere.
    m_clickBtn = UIKitFactory::buttonWithTitle(
        QString(), Qt::white, Theme::medium(Theme::kBodyFontSize), this, [] {}, this);
    m_clickBtn->setObjectName(QStringLiteral("serviceClickBtn"));
    m_clickBtn->setBackgroundColor(Theme::accent());
    m_clickBtn->setImage(ui::Image::named(QStringLiteral("service_click")));
    m_clickBtn->setImagePlacement(ui::Button::ImagePlacement::Right, kImageSpacing);
    ViewExtension::setRoundWithCorner(m_clickBtn, kButtonRadius);
    // With interaction left on, the button would take the touch and its empty handler would do
    // nothing with it.
    m_clickBtn->setUserInteractionEnabled(false);

    // The views hang on one another from the top: the title starts 30 below the cell's edge, the
    // subtitle 10 below the title and the divider 25 below the subtitle. A change to one offset or
    // font moves what follows. Nothing is tied to the cell's bottom, so the row height has to come
    // from the table.
    ui::AnchorLayout::make(m_serviceLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(Theme::kSideInset);
        make.top().equalTo(this).offset(kTitleTop);
    });
    ui::AnchorLayout::make(m_subLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_serviceLabel.data());
        make.top().equalTo(ui::Anchor::bottom(m_serviceLabel)).offset(kSubtitleTop);
    });
    ui::AnchorLayout::make(m_lineView, [this](ui::ConstraintMaker &make) {
        make.left().right().equalTo(this);
        make.top().equalTo(ui::Anchor::bottom(m_subLabel)).offset(kLineTop);
        make.height().equalTo(Theme::kHairline);
    });
    ui::AnchorLayout::make(m_clickBtn, [this](ui::ConstraintMaker &make) {
        // Offsets grow to the right, so the inset from the right edge is negative.
        make.right().equalTo(this).offset(-Theme::kSideInset);
        make.centerY().equalTo(this);
        make.width().equalTo(kButtonWidth);
        make.height().equalTo(kButtonHeight);
    });
}

void ServiceCell::setTexts(const QString &title, const QString &subtitle, const QString &action) {
    m_serviceLabel->setText(title);
    m_subLabel->setText(subtitle);
    m_clickBtn->setTitle(action);
}
