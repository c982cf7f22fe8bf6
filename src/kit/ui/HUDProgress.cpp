/*
 * Puts toasts, spinners and picture messages on a view. Each show call dismisses the view's
 * present HUD, builds a new one with the common look from hudWithModel, fills it and shows it.
 * Toasts and picture messages also schedule their own hiding, while a spinner stays until
 * dismissHUD or the next show call. With a null view the show calls do nothing.
 */
#include "kit/ui/HUDProgress.h"

#include "platform/ui/images/ImageView.h"
#include "platform/ui/views/ActivityIndicator.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kBaseSeconds = 1.5;
constexpr qreal kSecondsPerChar = 0.05;
constexpr qreal kBezelRadius = 2;
constexpr qreal kMargin = 10;
constexpr qreal kFontSize = 12;
constexpr auto kBundle = "HUDProgress.bundle";

ui::ImageView *bundleImage(const char *name) {
    auto *view = new ui::ImageView;
    view->setImageNamed(QString::fromLatin1(kBundle) + u'/' + QString::fromLatin1(name));
    view->resize(view->intrinsicContentSize());
    return view;
}

} // namespace

qreal HUDProgress::calculateHideTime(const QString &text) {
    // A text of 20 units stays for 1.5 + 20 * 0.05 = 2.5 seconds; an empty one still gets 1.5.
    return kBaseSeconds + kSecondsPerChar * qreal(text.size());
}

ui::Hud *HUDProgress::hudWithModel(QWidget *view, ui::Hud::Mode mode) {
    auto *hud = new ui::Hud(view, mode);
    hud->bezel()->setBackgroundColor(ui::Color::white(0, 0.8));
    hud->bezel()->setCornerRadius(kBezelRadius);
    hud->setMargin(kMargin);
    hud->label()->setFont(ui::Font::system(kFontSize));
    hud->label()->setTextColor(Qt::white);
    return hud;
}

void HUDProgress::showToastText(QWidget *view, const QString &text) {
    showToastText(view, text, calculateHideTime(text));
}

void HUDProgress::showToastText(QWidget *view, const QString &text, qreal delay) {
    if (!view)
        return;
    // Must come before the new HUD is built: hideFor is told only the view, so afterwards it could
    // hide the new HUD instead.
    dismissHUD(view);
    ui::Hud *hud = hudWithModel(view, ui::Hud::Mode::Text);
    hud->setText(text);
    hud->setUserInteractionEnabled(false);
    hud->show(true);
    hud->hideAfter(delay, true);
}

// No hiding is scheduled here, so the caller has to dismiss the spinner on every way out, failures
// included.
void HUDProgress::showIndicatorWithText(QWidget *view, const QString &text) {
    if (!view)
        return;
    dismissHUD(view);
    ui::Hud *hud = hudWithModel(view, ui::Hud::Mode::Indeterminate);
    hud->setText(text);
    hud->show(true);
}

void HUDProgress::showWithCustomView(QWidget *view, QWidget *custom, const QString &text) {
    if (!view)
        return;
    dismissHUD(view);
    ui::Hud *hud = hudWithModel(view, ui::Hud::Mode::CustomView);
    hud->setCustomView(custom);
    // The text goes into the details label, which hudWithModel leaves unstyled, so its font and
    // colour are set here.
    hud->detailsLabel()->setFont(ui::Font::system(kFontSize));
    hud->detailsLabel()->setTextColor(Qt::white);
    hud->setDetailsText(text);
    hud->show(true);
    hud->hideAfter(calculateHideTime(text), true);
}

void HUDProgress::showSuccessWithText(QWidget *view, const QString &text) {
    showWithCustomView(view, bundleImage("hud_succeed"), text);
}

void HUDProgress::showErrorWithText(QWidget *view, const QString &text) {
    showWithCustomView(view, bundleImage("hud_failed"), text);
}

void HUDProgress::dismissHUD(QWidget *view) {
    ui::Hud::hideFor(view, true);
}
