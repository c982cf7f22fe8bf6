#pragma once

#include "platform/ui/layout/LayoutItem.h"

#include <QColor>
#include <QMarginsF>
#include <QWidget>
#include <functional>

namespace ui {

// The base view: frame, alpha, background, rounded and clipped corners, border, the
// user-interaction flag and a layoutSubviews step after each resize or constraint pass.
class View : public QWidget, public LayoutItem {
    Q_OBJECT
public:
    explicit View(QWidget *parent = nullptr);

    QRect frame() const { return geometry(); }
    void setFrame(const QRect &frame) { setGeometry(frame); }
    QRect bounds() const { return rect(); }

    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    bool clipsToBounds() const { return m_clips; }
    void setClipsToBounds(bool clips);
    void setBorder(qreal width, const QColor &color);
    qreal borderWidth() const { return m_borderWidth; }
    QColor borderColor() const { return m_borderColor; }
    // Off: the view and its subviews let touches through to what lies beneath.
    bool isUserInteractionEnabled() const;
    void setUserInteractionEnabled(bool enabled);
    QMarginsF layoutMargins() const { return m_layoutMargins; }
    void setLayoutMargins(const QMarginsF &margins) { m_layoutMargins = margins; }

    // A tap (press and release inside) on the view itself runs the handler.
    void setTapHandler(std::function<void()> handler);
    bool hasTapHandler() const { return bool(m_tap); }

    // The size the content wants; a negative dimension means none.
    QSize intrinsicContentSize() const override { return QSize(-1, -1); }
    QSize intrinsicSizeForWidth(int width) const override;
    QSize sizeHint() const override;

    // What the status bar and home indicator of the window cover of this view.
    QMarginsF safeAreaInsets() const override;

    void addSubview(QWidget *child);
    void setNeedsLayout();
    void layoutIfNeeded();
    void runLayoutSubviews() override { layoutSubviews(); }

Q_SIGNALS:
    void tapped();

protected:
    virtual void layoutSubviews() {}
    // Subclasses draw their content over the background.
    virtual void paintContent(QPainter &) {}
    // True when paintContent keeps inside the rounded corners by itself: no clip path is set.
    virtual bool clipsOwnContent() const { return false; }
    // After the corner radius or the clipping changed.
    virtual void shapeChanged() {}
    void invalidateIntrinsicSize();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateMask();
    void updateOpaque();

    qreal m_alpha = 1.0;
    QColor m_background = Qt::transparent;
    qreal m_cornerRadius = 0;
    bool m_clips = false;
    qreal m_borderWidth = 0;
    QColor m_borderColor = Qt::black;
    QMarginsF m_layoutMargins{8, 8, 8, 8};
    std::function<void()> m_tap;
    bool m_pressed = false;
};

} // namespace ui
