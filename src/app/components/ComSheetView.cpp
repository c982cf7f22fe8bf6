#include "app/components/ComSheetView.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

namespace {
constexpr qreal kSheetHeight = 240;
const QSizeF kButtonSize(60, 30);
constexpr qreal kButtonTop = 5;
constexpr int kWheelTop = 30;
constexpr qreal kWheelHeight = 180;
constexpr qreal kWheelCentreOffset = 10;

QFont buttonFont() {
    return Theme::regular(Theme::kTitleFontSize);
}
} // namespace

// The confirm button reaches the pure virtual actionCertain through a lambda run on a tap, not
// during construction, when no subclass override could be called yet.
ComSheetView::ComSheetView(QWidget *parent)
    : ui::PopupView(Kind::Sheet, parent)
    , m_btnCancel(UIKitFactory::buttonWithTitle(
          QStringLiteral("取消"), Theme::text(), buttonFont(), this, [this] { hide(true); },
          contentView()))
    , m_btnConfirm(UIKitFactory::buttonWithTitle(
          QStringLiteral("确定"), Theme::text(), buttonFont(), this, [this] { actionCertain(); },
          contentView())) {
    // Only this popup hides on a tap outside it.
    setHidesOnOutsideTap(true);
    // Ends any editing in the key window before the sheet comes up; either the window or its
    // focused widget may be missing.
    if (ui::Window *key = ui::Window::keyWindow()) {
        if (QWidget *focus = key->focusWidget())
            focus->clearFocus();
    }
    contentView()->setBackgroundColor(Qt::white);
    setContentSize(QSizeF(ui::Screen::kWidth, kSheetHeight));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    ui::View *sheet = contentView();
    ui::AnchorLayout::make(m_btnCancel, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(sheet);
        m.top().equalTo(sheet).offset(kButtonTop);
        m.size().equalTo(kButtonSize);
    });
    ui::AnchorLayout::make(m_btnConfirm, [&](ui::ConstraintMaker &m) {
        m.right().equalTo(sheet);
        m.top().equalTo(sheet).offset(kButtonTop);
        m.size().equalTo(kButtonSize);
    });
}

void ComSheetView::placeWheel(QWidget *wheel) {
    ui::View *sheet = contentView();
    wheel->setParent(sheet);
    // Gives the wheel a usable size before the constraints below are applied.
    wheel->setGeometry(0, kWheelTop, sheet->width(), int(kWheelHeight));
    // setParent hides a widget in Qt, so it has to be shown again.
    wheel->show();
    ui::AnchorLayout::make(wheel, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(sheet);
        m.right().equalTo(sheet);
        // In the 240 high sheet the centre is 120 + 10 = 130, so the 180 high wheel spans 40 to
        // 220, clear of the buttons that end at 35.
        m.centerY().equalTo(sheet).offset(kWheelCentreOffset);
        m.height().equalTo(kWheelHeight);
    });
}
