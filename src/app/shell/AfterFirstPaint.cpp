/*
 * Waits as an event filter for the widget's first paint, then queues the task and deletes itself.
 */
#include "app/shell/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(QWidget *widget, std::function<void()> task)
    : QObject(widget)
    , m_task(std::move(task)) {
    widget->installEventFilter(this);
}

void AfterFirstPaint::run(QWidget *widget, std::function<void()> task) {
    Q_ASSERT(widget && task);
    new AfterFirstPaint(widget, std::move(task));
}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Paint && m_task) {
        // Later paints must not queue the task again.
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            const std::function<void()> task = std::exchange(m_task, nullptr);
            deleteLater();
            task();
        });
    }
    // Returning false lets the paint event reach the widget.
    return false;
}
