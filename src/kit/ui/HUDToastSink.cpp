/*
 * Forwards to the HUDProgress overload that derives the display time from the text's length.
 */
#include "kit/ui/HUDToastSink.h"

#include "kit/ui/HUDProgress.h"

void HUDToastSink::showToast(QWidget *view, const QString &text) {
    HUDProgress::showToastText(view, text);
}
