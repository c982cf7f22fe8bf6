#include "home/HomeTitleCell.h"

#include "kit/ui/UIKitFactory.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

namespace {

constexpr int kInset = 15;
constexpr int kFontSize = 18;

} // namespace

HomeTitleCell::HomeTitleCell(QWidget *parent)
    : HomeSectionCell(parent) {
    createUI();
}

void HomeTitleCell::createUI() {
    m_titleLabel = UIKitFactory::labelWithText(
        QString(), ui::Color::rgb(51, 51, 51),
        ui::Font::named(QStringLiteral("PingFangSC-Semibold"), kFontSize), this);
    ui::AnchorLayout::make(m_titleLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kInset);
        make.right().equalTo(this).offset(-kInset);
        make.centerY().equalTo(this);
    });
}
