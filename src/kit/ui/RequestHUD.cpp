#include "kit/ui/RequestHUD.h"

#include "kit/ui/HUDProgress.h"
#include "platform/ui/overlays/Hud.h"

RequestHUD::Handle RequestHUD::show(QWidget *view, const QString &text) {
    return Handle(new RequestHUD(view, text));
}

RequestHUD::RequestHUD(QWidget *view, const QString &text) {
    HUDProgress::showIndicatorWithText(view, text);
    m_hud = ui::Hud::forView(view);
}

RequestHUD::~RequestHUD() {
    dismiss();
}

void RequestHUD::dismiss() {
    // The QPointer reads null once the HUD is deleted, and a HUD already on its way out is not
    // hidden twice.
    if (ui::Hud *hud = m_hud.data(); hud && !hud->isHiding())
        hud->hide(true);
    m_hud.clear();
}

bool RequestHUD::isShown() const {
    return m_hud && !m_hud->isHiding();
}
