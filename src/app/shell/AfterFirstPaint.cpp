#include "app/shell/AfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(QWidget *widget, std::function<void()> task)
    : QObject(widget)
    , m_widget(widget)
    , m_task(std::move(task)) {
    // Views that fill themselves opaquely are not painted over: a widget covered by them gets
    // no paint of its own, so the first paint of any view inside it counts.
    qApp->installEventFilter(this);
}

void AfterFirstPaint::run(QWidget *widget, std::function<void()> task) {
    Q_ASSERT(widget && task);
    new AfterFirstPaint(widget, std::move(task));
}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::Paint || !m_task || !watched->isWidgetType())
        return false;
    auto *painted = static_cast<QWidget *>(watched);
    if (painted == m_widget || m_widget->isAncestorOf(painted)) {
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            const std::function<void()> task = std::exchange(m_task, nullptr);
            deleteLater();
            task();
        });
    }
    return false;
}
