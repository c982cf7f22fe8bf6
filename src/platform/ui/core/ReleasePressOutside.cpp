/*
 * Sends a window a left-button release at a faraway local position, delivered before the call
 * returns; only the global position is the caller's.
 */
#include "platform/ui/core/ReleasePressOutside.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

namespace ui {

void releasePressOutside(QWindow *window, const QPointF &global) {
    const QPointF outside(-100000, -100000);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, outside, global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

} // namespace ui
