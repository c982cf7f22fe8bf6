#pragma once

#include "platform/ui/overlays/PopupView.h"

namespace ui {
class Button;
}

// The bottom sheet of the picker popups: 240 high, white, "取消" (hides) and "确定"
// (actionCertain) at the top, a wheel below them. Made for one use.
class ComSheetView : public ui::PopupView {
    Q_OBJECT
public:
    ui::Button *btnCancel() const { return m_btnCancel; }
    ui::Button *btnConfirm() const { return m_btnConfirm; }

protected:
    explicit ComSheetView(QWidget *parent = nullptr);
    // Places the wheel under the buttons (the sheet takes it as its child).
    void placeWheel(QWidget *wheel);
    virtual void actionCertain() = 0;

private:
    ui::Button *m_btnCancel;
    ui::Button *m_btnConfirm;
};
