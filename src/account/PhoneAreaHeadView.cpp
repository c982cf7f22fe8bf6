/*
 * Shows one text at the left of a section header, centred vertically; the label stays empty until
 * setContent fills it.
 */
#include "account/PhoneAreaHeadView.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr int kLabelLeft = 15;
constexpr qreal kFontSize = 16;
const QColor kTextColor = ui::Color::rgb(85, 85, 85);

} // namespace

PhoneAreaHeadView::PhoneAreaHeadView(QWidget *parent)
    : ui::View(parent) {
    m_label = UIKitFactory::labelWithText(QString(), kTextColor, Theme::regular(kFontSize), this);
    ui::AnchorLayout::make(m_label, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kLabelLeft);
        make.centerY().equalTo(this);
    });
}

// The list controller keeps its headers and refills them, so the same view can get another letter
// after a search.
void PhoneAreaHeadView::setContent(const QString &content) {
    m_content = content;
    m_label->setText(content);
}
