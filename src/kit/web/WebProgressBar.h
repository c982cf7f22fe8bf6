#pragma once

#include "platform/ui/views/Color.h"
#include "platform/ui/views/View.h"

// The thin load-progress bar of the web page screen: a fill of progress 0..1 over a track.
class WebProgressBar : public ui::View {
    Q_OBJECT
public:
    explicit WebProgressBar(QWidget *parent = nullptr);

    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    void setProgressTintColor(const QColor &color);
    void setTrackTintColor(const QColor &color);

protected:
    void paintContent(QPainter &painter) override;

private:
    qreal m_progress = 0;
    QColor m_tint = ui::Color::tint();
    QColor m_track = Qt::transparent;
};
