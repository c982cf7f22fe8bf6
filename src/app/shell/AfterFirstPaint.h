#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Runs a task once, on the event loop's next turn after the widget (or a view inside it) has
// first been painted, so
// work the first frame does not need follows it instead of delaying it. The task is dropped
// with the widget when that is never painted.
class AfterFirstPaint : public QObject {
public:
    static void run(QWidget *widget, std::function<void()> task);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AfterFirstPaint(QWidget *widget, std::function<void()> task);
    QWidget *m_widget;
    std::function<void()> m_task;
};
