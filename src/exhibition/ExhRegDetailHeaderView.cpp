/*
 * Lays out the article header's date, save count and read count in one row under the title, with a
 * separator below. Both constructors end in createUI, which builds everything once; setDetailDM
 * then only changes texts. The separator's place is fixed at construction and can't be switched
 * later.
 */
#include "exhibition/ExhRegDetailHeaderView.h"

#include "kit/ui/Theme.h"
#include "kit/util/QZDateFormat.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr int kNameTrailing = 20;
constexpr int kTextInset = 20;
constexpr int kButtonsTop = 11;
constexpr int kButtonGap = 14;
constexpr int kLineTop = 15;
constexpr int kLineTopUnderTime = 20;
// Stands on the date button until setDetailDM replaces it.
const QString kPlaceholderDate = QStringLiteral("2018-9-13");

} // namespace

ExhRegDetailHeaderView::ExhRegDetailHeaderView(QWidget *parent)
    : ExhRegDetailHeaderView(LinePlace::UnderLook, parent) {}

// Subclasses use this one to pick the separator's place; the public constructor delegates to it
// with UnderLook.
ExhRegDetailHeaderView::ExhRegDetailHeaderView(LinePlace linePlace, QWidget *parent)
    : ExhDetailHeaderView(kNameTrailing, parent) {
    createUI(linePlace);
}

// Order matters: nameLabel comes from the base class and must exist already, and the three buttons
// must exist before the constraints that refer to them.
void ExhRegDetailHeaderView::createUI(LinePlace linePlace) {
    m_timeBtn = smallButton(QStringLiteral("exhibition_details_time"), QStringLiteral("timeBtn"));
    m_timeBtn->setTitle(kPlaceholderDate);
    m_collectBtn = smallButton(QStringLiteral("exhibition_details_collect"),
                               QStringLiteral("headerCollectBtn"));
    m_lookBtn = smallButton(QStringLiteral("exhibition_details_look"), QStringLiteral("lookBtn"));
    m_lineView = new ui::View(this);
    m_lineView->setBackgroundColor(Theme::paleGrey());
    addSubview(m_lineView);

    ui::AnchorLayout::make(m_timeBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kTextInset);
        make.top().equalTo(ui::Anchor::bottom(nameLabel())).offset(kButtonsTop);
    });
    // Each button starts 14 after the right edge of the one before it, so a longer date pushes
    // both counts to the right instead of running under them.
    ui::AnchorLayout::make(m_collectBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_timeBtn)).offset(kButtonGap);
        make.top().equalTo(ui::Anchor::bottom(nameLabel())).offset(kButtonsTop);
    });
    ui::AnchorLayout::make(m_lookBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_collectBtn)).offset(kButtonGap);
        make.top().equalTo(ui::Anchor::bottom(nameLabel())).offset(kButtonsTop);
    });
    const bool underTime = linePlace == LinePlace::UnderTime;
    ui::Button *lineAbove = underTime ? m_timeBtn : m_lookBtn;
    const int lineTop = underTime ? kLineTopUnderTime : kLineTop;
    ui::AnchorLayout::make(m_lineView, [this, lineAbove, lineTop](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(Theme::kSideInset);
        make.right().equalTo(this).offset(-Theme::kSideInset);
        make.top().equalTo(ui::Anchor::bottom(lineAbove)).offset(lineTop);
        make.height().equalTo(Theme::kHairline);
    });
}

void ExhRegDetailHeaderView::setDetailDM(const InformDetailsDM &detailDM) {
    fillCommon(detailDM);
    // The text is parsed and written out again, so the button shows only the day: an item created
    // on 13 September 2018 reads "2018-09-13", with the month padded to two digits.
    const QDateTime created = QZDateFormat::dateFormatFromString(detailDM.create_time);
    m_timeBtn->setTitle(QZDateFormat::stringFormatFromDate(QZDateFormat::extractDate(created),
                                                           QStringLiteral("yyyy-MM-dd")));
    m_collectBtn->setTitle(detailDM.collect_num);
    m_lookBtn->setTitle(detailDM.read_num);
}
