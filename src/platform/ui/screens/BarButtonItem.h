#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ui {

// An item of a navigation bar: a custom view (usually a button) or a fixed space.
class BarButtonItem : public QObject {
    Q_OBJECT
public:
    // The item takes the view; the bar shows it at its own size.
    explicit BarButtonItem(QWidget *customView, QObject *parent = nullptr);
    ~BarButtonItem() override;
    static BarButtonItem *fixedSpace(qreal width, QObject *parent = nullptr);

    QWidget *customView() const { return m_view; }
    bool isFixedSpace() const { return m_fixed; }
    qreal width() const { return m_width; }
    void setWidth(qreal width) { m_width = width; }

private:
    BarButtonItem(QObject *parent, qreal width);

    QPointer<QWidget> m_view;
    bool m_fixed = false;
    qreal m_width = 0;
};

} // namespace ui
