#pragma once

#include <QPointF>

class QWindow;

namespace ui {

// Ends the press a window is tracking: the widget that took it hears its release far outside
// itself, so it resets and taps nothing, and the window forgets the press.
void releasePressOutside(QWindow *window, const QPointF &global);

} // namespace ui
