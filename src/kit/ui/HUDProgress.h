#pragma once

#include "platform/ui/overlays/Hud.h"

// Toasts and spinners on a view (as a rule a screen's view); each show replaces the view's HUD.
class HUDProgress {
public:
    // 1.5 s plus 0.05 s per UTF-16 unit of the text.
    static qreal calculateHideTime(const QString &text);
    static ui::Hud *hudWithModel(QWidget *view, ui::Hud::Mode mode);
    static void showToastText(QWidget *view, const QString &text);
    static void showToastText(QWidget *view, const QString &text, qreal delay);
    static void showIndicatorWithText(QWidget *view, const QString &text);
    // The HUD takes the custom view.
    static void showWithCustomView(QWidget *view, QWidget *custom, const QString &text);
    static void showSuccessWithText(QWidget *view, const QString &text);
    static void showErrorWithText(QWidget *view, const QString &text);
    static void dismissHUD(QWidget *view);
};
