#include "app/components/DetailHeaderView.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr int kImageHeight = 200;
constexpr qreal kMaskAlpha = 0.3;
constexpr int kCardOverlap = 9;
constexpr qreal kCardRadius = 12;
constexpr int kNameLeft = 20;
constexpr int kNameTop = 15;
constexpr qreal kSmallFontSize = 10;
const QMarginsF kSmallImageInsets(-10, 0, 0, 0); // 10 to the left

} // namespace

DetailHeaderView::DetailHeaderView(int nameTrailing, ui::ImageView::ContentMode imageMode,
                                   QWidget *parent)
    : ui::View(parent) {
    m_imgView = new ui::ImageView(this);
    m_imgView->setObjectName(QStringLiteral("headerImage"));
    m_imgView->setContentMode(imageMode);
    // Clipping keeps a picture that its content mode scales beyond the band from being drawn over
    // the card or outside the header.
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
    m_nameLabel->setFont(Theme::medium(Theme::kHeadlineFontSize));
    m_nameLabel->setTextColor(Theme::text());
    m_nameLabel->setNumberOfLines(1);
    // Back to front: the layer has to cover the picture, the card has to cover both where they
    // overlap, and the title has to lie on the card.
    for (QWidget *view : {static_cast<QWidget *>(m_imgView), static_cast<QWidget *>(m_maskView),
                          static_cast<QWidget *>(m_bgView), static_cast<QWidget *>(m_nameLabel)})
        addSubview(view);

    ui::AnchorLayout::make(m_imgView, [this](ui::ConstraintMaker &make) {
        make.top().left().right().equalTo(this);
        make.height().equalTo(kImageHeight);
    });
    ui::AnchorLayout::make(m_maskView,
                           [this](ui::ConstraintMaker &make) { make.edges().equalTo(m_imgView); });
    ui::AnchorLayout::make(m_bgView, [this](ui::ConstraintMaker &make) {
        // The layer ends where the picture does, at 200, so the card starts at 200 - 9 = 191.
        make.top().equalTo(ui::Anchor::bottom(m_maskView)).offset(-kCardOverlap);
        // The card takes whatever height the header has left: in a header 300 high it runs from
        // 191 to 300.
        make.left().right().bottom().equalTo(this);
    });
    ui::AnchorLayout::make(m_nameLabel, [this, nameTrailing](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kNameLeft);
        make.right().equalTo(this).offset(-nameTrailing);
        // Measured from the picture's bottom, not from the card: the title starts at 200 + 15 =
        // 215, which is 24 below the card's top edge.
        make.top().equalTo(ui::Anchor::bottom(m_maskView)).offset(kNameTop);
    });
}

// The button is added to the header but gets no constraints here, so the caller has to lay it out.
ui::Button *DetailHeaderView::smallButton(const QString &image, const QString &name) {
    ui::Button *button = UIKitFactory::buttonWithImage(
        image, QString(), this, [this] { actionTime(); }, this);
    button->setObjectName(name);
    button->setTitleColor(Theme::slateGrey());
    button->setTitleFont(Theme::regular(kSmallFontSize));
    button->setImageEdgeInsets(kSmallImageInsets);
    addSubview(button);
    return button;
}

void DetailHeaderView::fillCommon(const InformDetailsDM &detailDM) {
    m_detailDM = detailDM;
    m_imgView->setImageUrl(QUrl(detailDM.background));
    m_nameLabel->setText(detailDM.title);
}
