#pragma once

#include "platform/ui/views/Color.h"
#include "platform/ui/views/View.h"

namespace ui {

// A bar that fills with progress 0..1.
class ProgressView : public View {
    Q_OBJECT
public:
    explicit ProgressView(QWidget *parent = nullptr);

    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    void setProgressTintColor(const QColor &color);
    void setTrackTintColor(const QColor &color);
    QSize intrinsicContentSize() const override { return QSize(-1, 2); }

protected:
    void paintContent(QPainter &painter) override;

private:
    qreal m_progress = 0;
    QColor m_tint = Color::tint();
    QColor m_track = Color::track();
};

} // namespace ui
