/*
 * Shows a large content area by keeping one offset and placing each registered child at its
 * content frame less that offset. An application-wide event filter recognises drags and drives the
 * chosen view through beginDragging, dragTo and endDragging; the wheel, animations and direct
 * calls move the offset too. All of them end in applyOffset, the only writer of m_offset, which
 * places the children before anyone is told. m_animation numbers the animations: raising it makes
 * the callbacks of a running one do nothing.
 */
#include "platform/ui/scrolling/ScrollView.h"

#include "platform/ui/core/Animator.h"
#include "platform/ui/core/ReleasePressOutside.h"
#include "platform/ui/scrolling/LoadMoreFooter.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/scrolling/ScrollViewDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>
#include <deque>

namespace ui {
namespace {

constexpr qreal kDragSlop = 8;
constexpr qreal kRubberBand = 0.5;
// Turns release speed into distance: 1000 points per second carries the content 350 further.
constexpr qreal kFlingFactor = 0.35;
constexpr qreal kMinFlingSpeed = 60;
constexpr qreal kPageFlingSpeed = 300;
// Only movement this recent counts towards the release speed.
constexpr qint64 kVelocityWindowMs = 80;

// Watches the mouse at the window level: a press that moves past the slop is taken by the
// innermost scroll view under it that can scroll that way; the press is then cancelled for the
// view that had it, so no tap fires at the end of a drag.
class TouchTracker : public QObject {
public:
    // Created with the first scroll view and never deleted, so one filter serves them all. The
    // application object must exist by then.
    static TouchTracker &shared() {
        static TouchTracker *tracker = [] {
            auto *t = new TouchTracker;
            qApp->installEventFilter(t);
            return t;
        }();
        return *tracker;
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        // The application filter sees the same mouse event for the window and again for widgets;
        // only the window's copy counts, which also makes the cast below valid. While cancelPress
        // sends its own release, that event must pass untouched, or it would be taken for the end
        // of the drag.
        if (m_forwarding || !watched->isWindowType())
            return false;
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
            type != QEvent::MouseButtonRelease)
            return false;
        auto *window = static_cast<QWindow *>(watched);
        auto *me = static_cast<QMouseEvent *>(event);
        const QPointF global = me->globalPosition();
        if (type == QEvent::MouseButtonPress) {
            if (me->button() == Qt::LeftButton)
                press(window, me);
            return false;
        }
        if (type == QEvent::MouseMove) {
            if (!(me->buttons() & Qt::LeftButton) || !m_pressed)
                return false;
            sample(global, me->timestamp());
            if (m_claimed) {
                m_claimed->dragTo(m_claimed->mapFromGlobal(global));
                // Once a view owns the drag, the widgets below no longer see the moves.
                return true;
            }
            const QPointF d = global - m_pressGlobal;
            // The two distances are added: 5 across and 3 down make 8 and start a drag. Equal
            // distances count as vertical.
            if (qAbs(d.x()) + qAbs(d.y()) < kDragSlop)
                return false;
            const bool horizontal = qAbs(d.x()) > qAbs(d.y());
            // The chain runs from the inside out, so an inner list that cannot move along this
            // axis leaves the drag to an outer one.
            for (const QPointer<ScrollView> &sv : std::as_const(m_chain)) {
                if (sv && sv->isVisible() && sv->canScroll(horizontal)) {
                    m_claimed = sv;
                    break;
                }
            }
            if (!m_claimed)
                return false;
            cancelPress(window, global);
            // The drag starts from the press point, not from here, so the content makes up the
            // slop: claimed after 10 points, it moves those 10 at once.
            m_claimed->beginDragging(m_claimed->mapFromGlobal(m_pressGlobal));
            m_claimed->dragTo(m_claimed->mapFromGlobal(global));
            return true;
        }
        // Release.
        if (me->button() != Qt::LeftButton)
            return false;
        m_pressed = false;
        m_chain.clear();
        if (!m_claimed)
            return false;
        sample(global, me->timestamp());
        // The claim is cleared before endDragging, whose listeners may run any code.
        QPointer<ScrollView> sv = std::exchange(m_claimed, nullptr);
        if (sv)
            sv->endDragging(velocity());
        // The widget under the press already had its release from cancelPress, so this one is
        // swallowed.
        return true;
    }

private:
    void press(QWindow *window, QMouseEvent *me) {
        m_pressed = true;
        m_claimed = nullptr;
        m_chain.clear();
        m_samples.clear();
        m_pressGlobal = me->globalPosition();
        sample(m_pressGlobal, me->timestamp());
        QWidget *top = nullptr;
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget *w : tops) {
            if (w->windowHandle() == window) {
                top = w;
                break;
            }
        }
        if (!top)
            return;
        QWidget *hit = top->childAt(top->mapFromGlobal(m_pressGlobal.toPoint()));
        // Walks up from the deepest child under the press, or from the window's widget if no child
        // is there. Weak pointers let a view in the chain be deleted during the press.
        for (QWidget *w = hit ? hit : top; w; w = w->parentWidget()) {
            if (auto *sv = qobject_cast<ScrollView *>(w))
                m_chain.append(sv);
        }
    }

    // The widget that took the press hears a release far outside itself: it resets and taps
    // nothing, and the window forgets the press.
    void cancelPress(QWindow *window, const QPointF &global) {
        m_forwarding = true;
        releasePressOutside(window, global);
        m_forwarding = false;
    }

    // The speed comes from when the events happened, not when they were handled: a slow drag
    // handled late in a burst is no flick.
    void sample(const QPointF &global, quint64 timestamp) {
        const qint64 now = qint64(timestamp);
        m_samples.push_back({now, global});
        // At least two samples stay, however old. If the finger rests for 500 ms before lifting,
        // the last move and the release remain, at the same place, and the speed comes out as
        // zero.
        while (m_samples.size() > 2 && now - m_samples.front().first > kVelocityWindowMs)
            m_samples.pop_front();
    }

    QPointF velocity() const {
        if (m_samples.size() < 2)
            return {};
        const auto &a = m_samples.front();
        const auto &b = m_samples.back();
        const qint64 dt = b.first - a.first;
        // Too short a span would give wild speeds, or divide by zero. Otherwise 40 points in 50 ms
        // gives 800 per second.
        if (dt < 5)
            return {};
        return (b.second - a.second) * (1000.0 / qreal(dt));
    }

    bool m_forwarding = false;
    bool m_pressed = false;
    QPointF m_pressGlobal;
    QList<QPointer<ScrollView>> m_chain;
    QPointer<ScrollView> m_claimed;
    std::deque<std::pair<qint64, QPointF>> m_samples;
};

// Halves the part that lies beyond the limits: with a minimum of 0, a wanted -40 becomes -20.
qreal rubberBand(qreal value, qreal min, qreal max) {
    if (value < min)
        return min - (min - value) * kRubberBand;
    if (value > max)
        return max + (value - max) * kRubberBand;
    return value;
}

} // namespace

ScrollView::ScrollView(QWidget *parent)
    : View(parent) {
    TouchTracker::shared();
    setClipsToBounds(true);
}

ScrollView::~ScrollView() {
    // The children outlive this part of the object; their destruction must not reach the map.
    for (auto it = m_contentFrames.cbegin(); it != m_contentFrames.cend(); ++it)
        disconnect(it.key(), &QObject::destroyed, this, nullptr);
    m_contentFrames.clear();
}

QPointF ScrollView::minimumContentOffset() const {
    return QPointF(-m_inset.left(), -m_inset.top());
}

QPointF ScrollView::maximumContentOffset() const {
    const QPointF min = minimumContentOffset();
    // Never below the minimum, which qBound in clamped relies on. Content of 1000 in a view of 600
    // with a bottom inset of 44 gives 444; content of 300 gives -256, raised to the minimum, so
    // there is no range to scroll.
    return QPointF(qMax(min.x(), m_contentSize.width() + m_inset.right() - width()),
                   qMax(min.y(), m_contentSize.height() + m_inset.bottom() - height()));
}

QPointF ScrollView::clamped(const QPointF &offset) const {
    const QPointF min = minimumContentOffset();
    const QPointF max = maximumContentOffset();
    return QPointF(qBound(min.x(), offset.x(), max.x()), qBound(min.y(), offset.y(), max.y()));
}

// The offset is taken as given, not clamped, so callers must pass one that is valid at rest. Any
// running animation or fling stops first, even if the offset stays the same.
void ScrollView::setContentOffset(const QPointF &offset, bool animated) {
    ++m_animation;
    m_decelerating = false;
    if (animated && isVisible())
        animateTo(offset, kBounceBackMs, false);
    else
        applyOffset(offset);
}

void ScrollView::setContentSize(const QSizeF &size) {
    if (size == m_contentSize)
        return;
    m_contentSize = size;
    Q_EMIT contentSizeChanged();
    // Shorter content may leave the offset past the new end: at offset 600, content cut to 500 in
    // a view of 400 moves it to 100. A drag or fling is not interrupted for this.
    if (!m_dragging && !m_decelerating) {
        const QPointF c = clamped(m_offset);
        if (c != m_offset)
            applyOffset(c);
    }
    layoutContent();
    invalidateIntrinsicSize();
}

// The offset stays where it is; a caller that wants the content to follow the new inset sets the
// offset itself, as RefreshHeader does.
void ScrollView::setContentInset(const QMarginsF &inset) {
    m_inset = inset;
    layoutContent();
}

void ScrollView::setScrollEnabled(bool enabled) {
    m_scrollEnabled = enabled;
    invalidateIntrinsicSize();
}

void ScrollView::setShowsVerticalScrollIndicator(bool shows) {
    m_vIndicator = shows;
}

void ScrollView::setShowsHorizontalScrollIndicator(bool shows) {
    m_hIndicator = shows;
}

void ScrollView::addContentSubview(QWidget *child, const QRectF &frame) {
    if (child->parentWidget() != this)
        child->setParent(this);
    // Adding a child again only renews its frame; a second connection would be redundant. The
    // connection drops a destroyed child from the map, whose raw pointers are used on every
    // scroll.
    const bool known = m_contentFrames.contains(child);
    m_contentFrames.insert(child, frame);
    if (!known) {
        connect(child, &QObject::destroyed, this, [this, child] { m_contentFrames.remove(child); });
    }
    // A frame at 100 with the offset at 30 lands at 70 in the view.
    child->setGeometry(frame.translated(-m_offset).toRect());
    // Needed because setParent hides a widget.
    child->show();
}

void ScrollView::setContentFrame(QWidget *child, const QRectF &frame) {
    // A child not yet known is added, which is how the refresh header and footer get registered.
    if (!m_contentFrames.contains(child)) {
        addContentSubview(child, frame);
        return;
    }
    m_contentFrames[child] = frame;
    const QRect r = frame.translated(-m_offset).toRect();
    if (child->geometry() != r)
        child->setGeometry(r);
}

// Only stops the child from following the offset; it remains a child widget and keeps its
// visibility.
void ScrollView::removeContentSubview(QWidget *child) {
    if (m_contentFrames.remove(child))
        disconnect(child, &QObject::destroyed, this, nullptr);
}

void ScrollView::scrollRectToVisible(const QRectF &rect, bool animated) {
    QPointF o = m_offset;
    const QRectF v = visibleContentRect();
    // For a view 400 high at offset 0, a rectangle from 350 to 450 gives an offset of 50. If its
    // top is above the visible part, the top wins, even when the bottom is cut off too.
    if (rect.top() < v.top())
        o.setY(rect.top());
    else if (rect.bottom() > v.bottom())
        o.setY(rect.bottom() - height());
    if (rect.left() < v.left())
        o.setX(rect.left());
    else if (rect.right() > v.right())
        o.setX(rect.right() - width());
    setContentOffset(clamped(o), animated);
}

RefreshHeader *ScrollView::refreshHeader() const {
    return m_header;
}

LoadMoreFooter *ScrollView::loadMoreFooter() const {
    return m_footer;
}

void ScrollView::setRefreshHeader(RefreshHeader *header) {
    if (m_header == header)
        return;
    if (m_header) {
        m_header->detach();
        // Deleted later, not now, because the header's own action may be what replaces it. The
        // footer is treated alike.
        m_header->deleteLater();
    }
    m_header = header;
    if (header)
        header->attach(this);
}

void ScrollView::setLoadMoreFooter(LoadMoreFooter *footer) {
    if (m_footer == footer)
        return;
    if (m_footer) {
        m_footer->detach();
        m_footer->deleteLater();
    }
    m_footer = footer;
    if (footer)
        footer->attach(this);
}

bool ScrollView::canScroll(bool horizontal) const {
    if (!m_scrollEnabled)
        return false;
    // An axis can move if its bounce flag is set or if content plus insets exceed the view. Short
    // content without the flag therefore gives no pull to refresh unless the insets make up the
    // difference.
    if (horizontal) {
        return m_bounceHorizontal ||
               m_contentSize.width() + m_inset.left() + m_inset.right() > width();
    }
    return m_bounceVertical || m_contentSize.height() + m_inset.top() + m_inset.bottom() > height();
}

void ScrollView::beginDragging(const QPointF &point) {
    // Stops a fling or bounce in progress, so the finger catches the content where it is.
    ++m_animation;
    m_decelerating = false;
    m_dragging = true;
    m_dragStartPoint = point;
    m_dragStartOffset = m_offset;
    Q_EMIT willBeginDragging();
    if (m_delegate)
        m_delegate->scrollViewWillBeginDragging(this);
}

void ScrollView::dragTo(const QPointF &point) {
    if (!m_dragging)
        return;
    // Worked out from the start of the drag, not from the last step, so the rubber band is not
    // applied to its own result. The offset runs against the finger: 20 up adds 20.
    const QPointF wanted = m_dragStartOffset - (point - m_dragStartPoint);
    const QPointF min = minimumContentOffset();
    const QPointF max = maximumContentOffset();
    // An axis that cannot scroll keeps its offset.
    QPointF o = m_offset;
    if (canScroll(true))
        o.setX(m_bounces ? rubberBand(wanted.x(), min.x(), max.x())
                         : qBound(min.x(), wanted.x(), max.x()));
    if (canScroll(false))
        o.setY(m_bounces ? rubberBand(wanted.y(), min.y(), max.y())
                         : qBound(min.y(), wanted.y(), max.y()));
    applyOffset(o);
}

QPointF ScrollView::pageTarget(const QPointF &from, const QPointF &velocity) const {
    auto snap = [](qreal start, qreal now, qreal v, qreal page) {
        if (page <= 0)
            return now;
        // With pages 300 wide, a drag from 300 to 420 rounds 1.4 to page 1 and goes back to 300. A
        // leftward flick at -500 goes to page 2, at 600. Flicks count from the starting page, so
        // one swipe turns one page at most.
        qreal index = std::round(now / page);
        const qreal startIndex = std::round(start / page);
        if (v < -kPageFlingSpeed)
            index = startIndex + 1;
        else if (v > kPageFlingSpeed)
            index = startIndex - 1;
        return index * page;
    };
    return clamped(QPointF(snap(m_dragStartOffset.x(), from.x(), velocity.x(), width()),
                           snap(m_dragStartOffset.y(), from.y(), velocity.y(), height())));
}

void ScrollView::endDragging(const QPointF &velocity) {
    if (!m_dragging)
        return;
    // Cleared before the signal, so listeners already see the drag as over.
    m_dragging = false;
    QPointF target;
    if (m_paging) {
        target = pageTarget(m_offset, velocity);
    } else {
        target = m_offset;
        if (qAbs(velocity.x()) > kMinFlingSpeed && canScroll(true))
            target.setX(target.x() - velocity.x() * kFlingFactor);
        if (qAbs(velocity.y()) > kMinFlingSpeed && canScroll(false))
            target.setY(target.y() - velocity.y() * kFlingFactor);
        // Also brings an overscrolled offset back: pulled to -20 with a minimum of 0 and no fling,
        // the target is 0, and the return is reported as deceleration.
        target = clamped(target);
    }
    const bool decelerate = target != m_offset;
    Q_EMIT didEndDragging(decelerate);
    if (m_delegate)
        m_delegate->scrollViewDidEndDragging(this, decelerate);
    if (!decelerate)
        return;
    if (m_delegate)
        m_delegate->scrollViewWillBeginDecelerating(this);
    animateTo(target, kDecelerationMs, true);
}

void ScrollView::animateTo(const QPointF &target, int ms, bool decelerating) {
    // Both callbacks compare this number with the current one. When a newer move has taken over,
    // the old one changes nothing and reports no end, so a fling caught by a finger emits no
    // didEndDecelerating. The weak pointer covers a view deleted meanwhile.
    const int generation = ++m_animation;
    const QPointF from = m_offset;
    m_decelerating = decelerating;
    QPointer<ScrollView> self(this);
    Animator::run(
        this, ms,
        [self, generation, from, target](qreal t) {
            if (self && self->m_animation == generation)
                self->applyOffset(from + (target - from) * t);
        },
        [self, generation, decelerating] {
            if (!self || self->m_animation != generation)
                return;
            self->m_decelerating = false;
            if (decelerating) {
                Q_EMIT self->didEndDecelerating();
                if (self->m_delegate)
                    self->m_delegate->scrollViewDidEndDecelerating(self);
            } else if (self->m_delegate) {
                self->m_delegate->scrollViewDidEndScrollingAnimation(self);
            }
        });
}

void ScrollView::applyOffset(const QPointF &offset) {
    // An unchanged offset is not reported, so listeners hear only of real movement.
    if (offset == m_offset)
        return;
    m_offset = offset;
    // Children are in place before layoutContent, the signal and the delegate run, in that order.
    placeContentSubviews();
    layoutContent();
    Q_EMIT didScroll();
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
}

void ScrollView::placeContentSubviews() {
    for (auto it = m_contentFrames.cbegin(); it != m_contentFrames.cend(); ++it) {
        const QRect r = it.value().translated(-m_offset).toRect();
        if (it.key()->geometry() != r)
            it.key()->setGeometry(r);
    }
}

void ScrollView::layoutSubviews() {
    placeContentSubviews();
    layoutContent();
}

void ScrollView::wheelEvent(QWheelEvent *event) {
    if (!m_scrollEnabled) {
        event->ignore();
        return;
    }
    // Devices without pixel deltas report angles; a usual notch of 120 becomes 60 points.
    QPointF delta = event->pixelDelta();
    if (delta.isNull())
        delta = QPointF(event->angleDelta()) / 2.0;
    // A list that runs only across takes the plain vertical wheel too, as desktop lists do; a
    // pager turns its pages by swipes alone.
    const QPointF min = minimumContentOffset();
    const QPointF max = maximumContentOffset();
    if (!m_paging && max.x() > min.x() && max.y() <= min.y() && qFuzzyIsNull(delta.x()))
        delta = QPointF(delta.y(), 0);
    const QPointF before = m_offset;
    // The wheel never overscrolls: the result is clamped, whatever the bounce settings.
    const QPointF o = clamped(QPointF(canScroll(true) ? m_offset.x() - delta.x() : m_offset.x(),
                                      canScroll(false) ? m_offset.y() - delta.y() : m_offset.y()));
    applyOffset(o);
    // At the end of the range the event is left unaccepted, so an enclosing scroll view can take
    // it.
    if (o == before)
        event->ignore();
    else
        event->accept();
}

} // namespace ui
