/*
 * Builds a row once, with two labels and a hairline at its foot, and refills the labels for each
 * country it is given.
 */
#include "account/PhoneAreaCell.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr int kNameLeft = 15;
constexpr int kCodeRight = 10;
constexpr qreal kFontSize = 14;
const QColor kNameColor = ui::Color::rgb(85, 85, 85);

} // namespace

PhoneAreaCell::PhoneAreaCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

void PhoneAreaCell::createUI() {
    ui::View *content = contentView();
    const QFont font = Theme::semibold(kFontSize);
    // Both texts are placeholders that stand only until the first setDmArea.
    m_labName = UIKitFactory::labelWithText(QStringLiteral("America"), kNameColor, font, content);
    m_labName->setObjectName(QStringLiteral("labName"));
    m_labCode = UIKitFactory::labelWithText(QStringLiteral("+86"), Theme::gold(), font, content);
    m_labCode->setObjectName(QStringLiteral("labCode"));
    // The line belongs to the cell itself, not to its content view, so it spans the cell's full
    // width whatever the content view's size.
    m_line = UIKitFactory::viewWithColor(Theme::paleGrey(), this);

    ui::AnchorLayout::make(m_labName, [content](ui::ConstraintMaker &make) {
        make.left().equalTo(content).offset(kNameLeft);
        make.centerY().equalTo(content);
    });
    ui::AnchorLayout::make(m_labCode, [content](ui::ConstraintMaker &make) {
        // The offset is negative to go inwards: the code ends 10 before the right edge.
        make.right().equalTo(content).offset(-kCodeRight);
        make.centerY().equalTo(content);
    });
    ui::AnchorLayout::make(m_line, [this](ui::ConstraintMaker &make) {
        make.left().right().bottom().equalTo(this);
        make.height().equalTo(Theme::kHairline);
    });
}

// Rows are reused, so both labels are set on every call and nothing of the previous country
// remains. A phoneCode of "86" is shown as "+86".
void PhoneAreaCell::setDmArea(const PhoneAreaDM &dmArea) {
    m_dmArea = dmArea;
    m_labName->setText(dmArea.countryName);
    m_labCode->setText(QStringLiteral("+") + dmArea.phoneCode);
}
