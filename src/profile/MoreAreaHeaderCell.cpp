/*
 * Builds a table row from two labels and two grey bands. The constructor runs createUI, which
 * obtains the four views through their getters and then ties them to the content view with
 * constraints. Each later layout pass lets the base class place the content view first and then
 * applies those constraints again. The caption gets its text here, while the address label is left
 * without one.
 */
#include "profile/MoreAreaHeaderCell.h"

#include "app/shell/LocalizedText.h"
#include "kit/ui/Theme.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

// Both bands lie inside the row and take their height from it: a row 60 high keeps 40 between
// them. As they are equal, the centre of the content view is also the middle of that gap, where
// the labels sit.
constexpr int kBandHeight = 10;
constexpr qreal kNowFontSize = 13;

} // namespace

MoreAreaHeaderCell::MoreAreaHeaderCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

void MoreAreaHeaderCell::createUI() {
    ui::View *content = contentView();
    // These calls must come before the constraints: the getters create the views on first use, and
    // the constraints below read the members directly, which are null until then.
    addSubview(nowLabel());
    addSubview(addressLabel());
    addSubview(lineView());
    addSubview(topView());

    ui::AnchorLayout::make(m_nowLabel, [content](ui::ConstraintMaker &make) {
        make.left().equalTo(content).offset(Theme::kSideInset);
        make.centerY().equalTo(content);
    });
    ui::AnchorLayout::make(m_addressLabel, [content](ui::ConstraintMaker &make) {
        make.right().equalTo(content).offset(-Theme::kSideInset);
        make.centerY().equalTo(content);
    });
    ui::AnchorLayout::make(m_lineView, [content](ui::ConstraintMaker &make) {
        make.left().right().bottom().equalTo(content);
        make.height().equalTo(kBandHeight);
    });
    ui::AnchorLayout::make(m_topView, [content](ui::ConstraintMaker &make) {
        make.left().right().top().equalTo(content);
        make.height().equalTo(kBandHeight);
    });
}

void MoreAreaHeaderCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    // The row's views sit on the cell but follow the content view, placed just now.
    ui::AnchorLayout::layoutChildren(this);
}

ui::Label *MoreAreaHeaderCell::nowLabel() {
    if (!m_nowLabel) {
        m_nowLabel = new ui::Label(this);
        m_nowLabel->setObjectName(QStringLiteral("nowLabel"));
        m_nowLabel->setText(LocalizedText(QStringLiteral("当前位置")));
        m_nowLabel->setTextColor(Theme::text());
        m_nowLabel->setFont(Theme::regular(kNowFontSize));
    }
    return m_nowLabel;
}

ui::Label *MoreAreaHeaderCell::addressLabel() {
    if (!m_addressLabel) {
        m_addressLabel = new ui::Label(this);
        m_addressLabel->setObjectName(QStringLiteral("addressLabel"));
        m_addressLabel->setTextColor(Theme::detailText());
        m_addressLabel->setFont(Theme::regular(Theme::kBodyFontSize));
    }
    return m_addressLabel;
}

// The slot is a reference to the caller's member, so the view made here is stored in m_lineView or
// m_topView itself. A later call finds it filled and returns the same view, ignoring the name.
ui::View *MoreAreaHeaderCell::band(ui::View *&slot, const QString &name) {
    if (!slot) {
        slot = new ui::View(this);
        slot->setObjectName(name);
        slot->setBackgroundColor(Theme::paleGrey());
    }
    return slot;
}

ui::View *MoreAreaHeaderCell::lineView() {
    return band(m_lineView, QStringLiteral("lineView"));
}

ui::View *MoreAreaHeaderCell::topView() {
    return band(m_topView, QStringLiteral("topView"));
}
