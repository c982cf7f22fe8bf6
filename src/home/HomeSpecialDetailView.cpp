/*
 * Adds a return button, an organiser line, three small figure buttons and a closing line to the
 * shared detail header. createUI creates the views, stacks them and then places them as a chain:
 * each row hangs from the one above, starting at the inherited name label. setDetailDM fills the
 * inherited part through fillCommon and the added texts itself.
 */
#include "home/HomeSpecialDetailView.h"

#include "app/components/WebDetailPage.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr int kReturnTop = 15;
constexpr int kTextInset = 20;
// The vertical steps add up from the lower edge of the name: 9 to the organiser, 15 more to the
// buttons, 20 more to the line, plus the height of each row. A name that takes more height moves
// everything below it.
constexpr int kOrganizerTop = 9;
constexpr int kButtonsTop = 15;
constexpr int kButtonGap = 14;
constexpr int kLineTop = 20;
constexpr qreal kOrganizerFontSize = 12;

} // namespace

// The name keeps the same inset on both sides; the picture is cropped to fill its band.
HomeSpecialDetailView::HomeSpecialDetailView(QWidget *parent)
    : DetailHeaderView(kTextInset, ui::ImageView::ContentMode::ScaleAspectFill, parent) {
    createUI();
}

void HomeSpecialDetailView::createUI() {
    // The small buttons start with an image and an object name only; their titles come with
    // setDetailDM.
    m_timeBtn = smallButton(QStringLiteral("exhibition_details_time"), QStringLiteral("timeBtn"));
    m_collectBtn = smallButton(QStringLiteral("exhibition_details_collect"),
                               QStringLiteral("headerCollectBtn"));
    m_lookBtn = smallButton(QStringLiteral("exhibition_details_look"), QStringLiteral("lookBtn"));
    m_lineView = new ui::View(this);
    m_lineView->setBackgroundColor(Theme::paleGrey());
    m_orangizerLabel = new ui::Label(this);
    m_orangizerLabel->setObjectName(QStringLiteral("orangizerLabel"));
    m_orangizerLabel->setFont(Theme::medium(kOrganizerFontSize));
    m_orangizerLabel->setTextColor(Theme::detailText());
    m_returnBtn = UIKitFactory::buttonWithImage(
        QStringLiteral("exhibition_details_return"), QString(), this, [this] { actionReturn(); },
        this);
    m_returnBtn->setObjectName(QStringLiteral("returnBtn"));
    // Stacked lowest first, above the picture, card, name and the small buttons.
    for (QWidget *view :
         std::initializer_list<QWidget *>{m_lineView, m_orangizerLabel, m_returnBtn})
        addSubview(view);

    ui::AnchorLayout::make(m_returnBtn, [this](ui::ConstraintMaker &make) {
        // Tied to the header's own edges, not to the chain below the name, so a long title does
        // not move it.
        make.left().equalTo(this);
        make.top().equalTo(this).offset(kReturnTop);
        make.size().equalTo(QSizeF(Theme::kReturnButtonSize, Theme::kReturnButtonSize));
    });
    ui::AnchorLayout::make(m_orangizerLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(nameLabel());
        // An upper limit, not a fixed edge: a short text keeps its own width, a long one stops 20
        // before the right edge.
        make.right().lessThanOrEqualTo(this).offset(-kTextInset);
        make.top().equalTo(ui::Anchor::bottom(nameLabel())).offset(kOrganizerTop);
    });
    ui::AnchorLayout::make(m_timeBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kTextInset);
        make.top().equalTo(ui::Anchor::bottom(m_orangizerLabel)).offset(kButtonsTop);
    });
    ui::AnchorLayout::make(m_collectBtn, [this](ui::ConstraintMaker &make) {
        // Each button starts 14 after the right edge of the one before, and none has a set width
        // here, so a longer title in one moves the next along.
        make.left().equalTo(ui::Anchor::right(m_timeBtn)).offset(kButtonGap);
        make.top().equalTo(ui::Anchor::bottom(m_orangizerLabel)).offset(kButtonsTop);
    });
    ui::AnchorLayout::make(m_lookBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_collectBtn)).offset(kButtonGap);
        make.top().equalTo(ui::Anchor::bottom(m_orangizerLabel)).offset(kButtonsTop);
    });
    ui::AnchorLayout::make(m_lineView, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(Theme::kSideInset);
        make.right().equalTo(this).offset(-Theme::kSideInset);
        // Measured from the time button alone; the three share the same top, so it stands for the
        // whole row.
        make.top().equalTo(ui::Anchor::bottom(m_timeBtn)).offset(kLineTop);
        make.height().equalTo(Theme::kHairline);
    });
}

// Call it again to show another record: each text is replaced, and the layout set up in createUI
// stays in force.
void HomeSpecialDetailView::setDetailDM(const InformDetailsDM &detailDM) {
    fillCommon(detailDM);
    m_orangizerLabel->setText(LocalizedLine(QStringLiteral("支持单位"), detailDM.company));
    m_timeBtn->setTitle(detailDM.end_time);
    m_collectBtn->setTitle(detailDM.collect_num);
    m_lookBtn->setTitle(detailDM.read_num);
}

// The work is done by the static function in WebDetailPage, so the header needs no pointer to its
// screen.
void HomeSpecialDetailView::actionReturn() {
    WebDetailPage::actionReturn();
}
