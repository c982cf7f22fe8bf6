#include "platform/ui/views/View.h"

#include "platform/ui/core/Screen.h"
#include "platform/ui/layout/AnchorLayout.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace ui {

View::View(QWidget *parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground, false);
}

void View::setAlpha(qreal alpha) {
    m_alpha = qBound<qreal>(0, alpha, 1);
    updateOpaque();
    if (m_alpha >= 1.0) {
        setGraphicsEffect(nullptr);
        return;
    }
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(effect);
    }
    effect->setOpacity(m_alpha);
}

void View::setBackgroundColor(const QColor &color) {
    m_background = color;
    updateOpaque();
    update();
}

void View::setCornerRadius(qreal radius) {
    m_cornerRadius = radius;
    updateOpaque();
    updateMask();
    shapeChanged();
    update();
}

void View::setClipsToBounds(bool clips) {
    m_clips = clips;
    updateMask();
    shapeChanged();
    update();
}

void View::setBorder(qreal width, const QColor &color) {
    m_borderWidth = width;
    m_borderColor = color;
    update();
}

bool View::isUserInteractionEnabled() const {
    return !testAttribute(Qt::WA_TransparentForMouseEvents);
}

void View::setUserInteractionEnabled(bool enabled) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void View::setTapHandler(std::function<void()> handler) {
    m_tap = std::move(handler);
}

QSize View::intrinsicSizeForWidth(int) const {
    return intrinsicContentSize();
}

QSize View::sizeHint() const {
    const QSize s = intrinsicContentSize();
    return s.isValid() ? s : QWidget::sizeHint();
}

QMarginsF View::safeAreaInsets() const {
    const QWidget *top = window();
    if (!top)
        return {};
    if (top == this)
        return QMarginsF(0, Screen::kStatusBarHeight, 0, Screen::kHomeIndicatorHeight);
    const QRectF safe =
        QRectF(top->rect()).adjusted(0, Screen::kStatusBarHeight, 0, -Screen::kHomeIndicatorHeight);
    const QRectF mine(QPointF(mapTo(top, QPoint(0, 0))), QSizeF(size()));
    return QMarginsF(
        qMax<qreal>(0, safe.left() - mine.left()), qMax<qreal>(0, safe.top() - mine.top()),
        qMax<qreal>(0, mine.right() - safe.right()), qMax<qreal>(0, mine.bottom() - safe.bottom()));
}

void View::addSubview(QWidget *child) {
    child->setParent(this);
    child->show();
}

void View::setNeedsLayout() {
    AnchorLayout::scheduleLayout(this);
}

void View::layoutIfNeeded() {
    AnchorLayout::layoutTree(this);
}

void View::invalidateIntrinsicSize() {
    updateGeometry();
    if (AnchorLayout::hasConstraints(this))
        AnchorLayout::scheduleLayout(parentWidget());
}

void View::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    if (m_cornerRadius > 0) {
        QPainterPath path;
        path.addRoundedRect(r, m_cornerRadius, m_cornerRadius);
        if (m_background.alpha() > 0)
            p.fillPath(path, m_background);
        if (m_clips && !clipsOwnContent())
            p.setClipPath(path);
    } else {
        // Most views are plain rectangles: no path to fill or clip to.
        if (m_background.alpha() > 0)
            p.fillRect(r, m_background);
        if (m_clips)
            p.setClipRect(r);
    }
    paintContent(p);
    if (m_borderWidth > 0) {
        p.setClipping(false);
        const qreal half = m_borderWidth / 2;
        QPainterPath border;
        border.addRoundedRect(r.adjusted(half, half, -half, -half),
                              qMax<qreal>(0, m_cornerRadius - half),
                              qMax<qreal>(0, m_cornerRadius - half));
        p.setPen(QPen(m_borderColor, m_borderWidth));
        p.setBrush(Qt::NoBrush);
        p.drawPath(border);
    }
}

void View::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    updateMask();
    AnchorLayout::layoutChildren(this);
    layoutSubviews();
}

void View::mousePressEvent(QMouseEvent *event) {
    if (m_tap) {
        m_pressed = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void View::mouseReleaseEvent(QMouseEvent *event) {
    if (m_tap && m_pressed) {
        m_pressed = false;
        event->accept();
        if (rect().contains(event->position().toPoint())) {
            auto handler = m_tap;
            handler();
            Q_EMIT tapped();
        }
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// A view that fills its whole rectangle with an opaque colour says so: what lies under it is
// then not painted (a scrolled list repaints every row each frame).
void View::updateOpaque() {
    setAttribute(Qt::WA_OpaquePaintEvent,
                 m_background.alpha() == 255 && m_cornerRadius <= 0 && m_alpha >= 1.0);
}

void View::updateMask() {
    if (m_clips && m_cornerRadius > 0 && !size().isEmpty()) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    } else if (!mask().isEmpty()) {
        clearMask();
    }
}

} // namespace ui
