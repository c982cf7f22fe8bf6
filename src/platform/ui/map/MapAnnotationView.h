#pragma once

#include "platform/ui/views/View.h"

#include <QImage>
#include <QPointF>

namespace ui {

class MapAnnotation;

// The view of one annotation: its image (or a plain pin when it has none) standing with its
// bottom centre on the coordinate, moved by centerOffset. The map makes, places and reuses
// them by identifier. Touches go on to the map, which tells a tap (selects the annotation)
// from a drag (pans).
class MapAnnotationView : public View {
    Q_OBJECT
public:
    MapAnnotationView(MapAnnotation *annotation, const QString &reuseIdentifier,
                      QWidget *parent = nullptr);

    MapAnnotation *annotation() const { return m_annotation; }
    void setAnnotation(MapAnnotation *annotation) { m_annotation = annotation; }
    QString reuseIdentifier() const { return m_reuseIdentifier; }

    QImage image() const { return m_image; }
    // The view takes the image's size.
    void setImage(const QImage &image);
    QPointF centerOffset() const { return m_centerOffset; }
    void setCenterOffset(const QPointF &offset) { m_centerOffset = offset; }

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated);

    QSize intrinsicContentSize() const override;

protected:
    void paintContent(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    MapAnnotation *m_annotation;
    QString m_reuseIdentifier;
    QImage m_image;
    QPointF m_centerOffset;
    bool m_selected = false;
};

} // namespace ui
