#include "home/HomeSpecialDetailView.h"

#include "app/shell/LocalizedText.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

namespace {

constexpr int kImageHeight = 200;
constexpr qreal kMaskAlpha = 0.3;
constexpr int kReturnTop = 15;
constexpr int kReturnSize = 50;
constexpr int kCardOverlap = 9;
constexpr qreal kCardRadius = 12;
constexpr int kTextInset = 20;
constexpr int kNameTop = 15;
constexpr int kOrganizerTop = 9;
constexpr int kButtonsTop = 15;
constexpr int kButtonGap = 14;
constexpr int kLineInset = 15;
constexpr int kLineTop = 20;
constexpr int kLineHeight = 1;
constexpr qreal kNameFontSize = 18;
constexpr qreal kOrganizerFontSize = 12;
constexpr qreal kSmallFontSize = 10;
const QMarginsF kSmallImageInsets(-10, 0, 0, 0); // 10 to the left
const QColor kNameColor(51, 51, 51);
const QColor kOrganizerColor(119, 119, 119);
const QColor kSmallTitleColor(130, 136, 149);
const QColor kLineColor(242, 242, 242);

} // namespace

HomeSpecialDetailView::HomeSpecialDetailView(QWidget *parent)
    : ui::View(parent) {
    createUI();
}

ui::Button *HomeSpecialDetailView::smallButton(const QString &image, const QString &name) {
    ui::Button *button = UIKitFactory::buttonWithImage(
        image, QString(), this, [this] { actionTime(); }, this);
    button->setObjectName(name);
    button->setTitleColor(kSmallTitleColor);
    button->setTitleFont(ui::Font::named(QStringLiteral("PingFangSC-Regular"), kSmallFontSize));
    button->setImageEdgeInsets(kSmallImageInsets);
    return button;
}

void HomeSpecialDetailView::createUI() {
    m_imgView = new ui::ImageView(this);
    m_imgView->setObjectName(QStringLiteral("headerImage"));
    m_imgView->setContentMode(ui::ImageView::ContentMode::ScaleAspectFill);
    m_imgView->setClipsToBounds(true);
    m_maskView = new ui::View(this);
    QColor mask(Qt::black);
    mask.setAlphaF(kMaskAlpha);
    m_maskView->setBackgroundColor(mask);
    m_bgView = new ui::View(this);
    m_bgView->setBackgroundColor(Qt::white);
    m_bgView->setCornerRadius(kCardRadius);
    m_bgView->setClipsToBounds(true);
    m_nameLabel = new ui::Label(this);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setFont(ui::Font::named(QStringLiteral("PingFangSC-Medium"), kNameFontSize));
    m_nameLabel->setTextColor(kNameColor);
    m_timeBtn = smallButton(QStringLiteral("exhibition_details_time"), QStringLiteral("timeBtn"));
    m_collectBtn = smallButton(QStringLiteral("exhibition_details_collect"),
                               QStringLiteral("headerCollectBtn"));
    m_lookBtn = smallButton(QStringLiteral("exhibition_details_look"), QStringLiteral("lookBtn"));
    m_lineView = new ui::View(this);
    m_lineView->setBackgroundColor(kLineColor);
    m_orangizerLabel = new ui::Label(this);
    m_orangizerLabel->setObjectName(QStringLiteral("orangizerLabel"));
    m_orangizerLabel->setFont(
        ui::Font::named(QStringLiteral("PingFangSC-Medium"), kOrganizerFontSize));
    m_orangizerLabel->setTextColor(kOrganizerColor);
    m_returnBtn = UIKitFactory::buttonWithImage(
        QStringLiteral("exhibition_details_return"), QString(), this, [this] { actionReturn(); },
        this);
    m_returnBtn->setObjectName(QStringLiteral("returnBtn"));
    // Stacked lowest first.
    for (QWidget *view : std::initializer_list<QWidget *>{
             m_imgView, m_maskView, m_bgView, m_nameLabel, m_timeBtn, m_collectBtn, m_lookBtn,
             m_lineView, m_orangizerLabel, m_returnBtn})
        addSubview(view);

    ui::AnchorLayout::make(m_imgView, [this](ui::ConstraintMaker &make) {
        make.top().left().right().equalTo(this);
        make.height().equalTo(kImageHeight);
    });
    ui::AnchorLayout::make(m_maskView,
                           [this](ui::ConstraintMaker &make) { make.edges().equalTo(m_imgView); });
    ui::AnchorLayout::make(m_returnBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this);
        make.top().equalTo(this).offset(kReturnTop);
        make.size().equalTo(QSizeF(kReturnSize, kReturnSize));
    });
    ui::AnchorLayout::make(m_bgView, [this](ui::ConstraintMaker &make) {
        make.top().equalTo(ui::Anchor::bottom(m_maskView)).offset(-kCardOverlap);
        make.left().right().bottom().equalTo(this);
    });
    ui::AnchorLayout::make(m_nameLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kTextInset);
        make.right().equalTo(this).offset(-kTextInset);
        make.top().equalTo(ui::Anchor::bottom(m_maskView)).offset(kNameTop);
    });
    ui::AnchorLayout::make(m_orangizerLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(m_nameLabel);
        make.right().lessThanOrEqualTo(this).offset(-kTextInset);
        make.top().equalTo(ui::Anchor::bottom(m_nameLabel)).offset(kOrganizerTop);
    });
    ui::AnchorLayout::make(m_timeBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kTextInset);
        make.top().equalTo(ui::Anchor::bottom(m_orangizerLabel)).offset(kButtonsTop);
    });
    ui::AnchorLayout::make(m_collectBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_timeBtn)).offset(kButtonGap);
        make.top().equalTo(ui::Anchor::bottom(m_orangizerLabel)).offset(kButtonsTop);
    });
    ui::AnchorLayout::make(m_lookBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_collectBtn)).offset(kButtonGap);
        make.top().equalTo(ui::Anchor::bottom(m_orangizerLabel)).offset(kButtonsTop);
    });
    ui::AnchorLayout::make(m_lineView, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kLineInset);
        make.right().equalTo(this).offset(-kLineInset);
        make.top().equalTo(ui::Anchor::bottom(m_timeBtn)).offset(kLineTop);
        make.height().equalTo(kLineHeight);
    });
}

void HomeSpecialDetailView::setDetailDM(const InformDetailsDM &detailDM) {
    m_detailDM = detailDM;
    m_imgView->setImageUrl(QUrl(detailDM.background));
    m_nameLabel->setText(detailDM.title);
    m_orangizerLabel->setText(
        QStringLiteral("%1：%2").arg(LocalizedText(QStringLiteral("支持单位")), detailDM.company));
    m_timeBtn->setTitle(detailDM.end_time);
    m_collectBtn->setTitle(detailDM.collect_num);
    m_lookBtn->setTitle(detailDM.read_num);
}

void HomeSpecialDetailView::actionReturn() {
    ui::ViewController *top = ApplicationExtension::topViewController();
    if (ui::NavigationController *nav = top ? top->navigationController() : nullptr)
        nav->popViewController(true);
}
