#pragma once

#include "platform/ui/views/View.h"

#include <QHash>
#include <QPointer>

namespace ui {

class ScrollViewDelegate;
class RefreshHeader;
class LoadMoreFooter;

// A view that shows a window onto a larger content area. Content subviews are placed in content
// coordinates (which may be negative, inside the top inset) and move with the content offset.
// At rest the offset lies between (-left inset, -top inset) and the content's far edge plus the
// bottom and right insets, less the view's size.
class ScrollView : public View {
    Q_OBJECT
public:
    explicit ScrollView(QWidget *parent = nullptr);
    ~ScrollView() override;

    QPointF contentOffset() const { return m_offset; }
    void setContentOffset(const QPointF &offset, bool animated = false);
    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(const QSizeF &size);
    QMarginsF contentInset() const { return m_inset; }
    void setContentInset(const QMarginsF &inset);
    // The offsets at rest.
    QPointF minimumContentOffset() const;
    QPointF maximumContentOffset() const;
    // The content rectangle shown now.
    QRectF visibleContentRect() const { return QRectF(m_offset, QSizeF(size())); }

    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled);
    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    bool alwaysBounceVertical() const { return m_bounceVertical; }
    void setAlwaysBounceVertical(bool on) { m_bounceVertical = on; }
    bool alwaysBounceHorizontal() const { return m_bounceHorizontal; }
    void setAlwaysBounceHorizontal(bool on) { m_bounceHorizontal = on; }
    // Scrolling stops on multiples of the view's size.
    bool isPagingEnabled() const { return m_paging; }
    void setPagingEnabled(bool paging) { m_paging = paging; }
    bool showsVerticalScrollIndicator() const { return m_vIndicator; }
    void setShowsVerticalScrollIndicator(bool shows);
    bool showsHorizontalScrollIndicator() const { return m_hIndicator; }
    void setShowsHorizontalScrollIndicator(bool shows);
    // A press on the status bar area scrolls to the top (recorded only; there is no status bar).
    bool scrollsToTop() const { return m_scrollsToTop; }
    void setScrollsToTop(bool on) { m_scrollsToTop = on; }

    bool isDragging() const { return m_dragging; }
    bool isDecelerating() const { return m_decelerating; }

    ScrollViewDelegate *scrollDelegate() const { return m_delegate; }
    void setScrollDelegate(ScrollViewDelegate *delegate) { m_delegate = delegate; }

    // Adds a child that lives in content coordinates; it follows the offset.
    void addContentSubview(QWidget *child, const QRectF &frame);
    void setContentFrame(QWidget *child, const QRectF &frame);
    QRectF contentFrame(QWidget *child) const { return m_contentFrames.value(child); }
    void removeContentSubview(QWidget *child);
    // Scrolls the least distance that shows the content rectangle.
    void scrollRectToVisible(const QRectF &rect, bool animated);

    // The pull-to-refresh header and the load-more footer; the view takes them and deletes
    // the one replaced. nullptr removes.
    RefreshHeader *refreshHeader() const;
    void setRefreshHeader(RefreshHeader *header);
    LoadMoreFooter *loadMoreFooter() const;
    void setLoadMoreFooter(LoadMoreFooter *footer);

    // Drag steps, as the touch tracking drives them (tests may drive them too).
    void beginDragging(const QPointF &point);
    void dragTo(const QPointF &point);
    // velocity in points per second, in the direction of the finger.
    void endDragging(const QPointF &velocity);
    // Whether a drag along this axis (true: horizontal) would move the content.
    bool canScroll(bool horizontal) const;

    static constexpr int kDecelerationMs = 400;
    static constexpr int kBounceBackMs = 300;

Q_SIGNALS:
    void didScroll();
    void willBeginDragging();
    void didEndDragging(bool willDecelerate);
    void didEndDecelerating();
    void contentSizeChanged();

protected:
    // Runs after each change of the offset or size, before the delegate hears of it.
    virtual void layoutContent() {}
    void layoutSubviews() override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void applyOffset(const QPointF &offset);
    void placeContentSubviews();
    QPointF clamped(const QPointF &offset) const;
    QPointF pageTarget(const QPointF &from, const QPointF &velocity) const;
    void animateTo(const QPointF &target, int ms, bool decelerating);

    QPointF m_offset;
    QSizeF m_contentSize;
    QMarginsF m_inset;
    bool m_scrollEnabled = true;
    bool m_bounces = true;
    bool m_bounceVertical = false;
    bool m_bounceHorizontal = false;
    bool m_paging = false;
    bool m_vIndicator = true;
    bool m_hIndicator = true;
    bool m_scrollsToTop = true;
    bool m_dragging = false;
    bool m_decelerating = false;
    bool m_axisLocked = false;
    bool m_dragHorizontal = false;
    QPointF m_dragStartPoint;
    QPointF m_dragStartOffset;
    int m_animation = 0;
    ScrollViewDelegate *m_delegate = nullptr;
    QHash<QWidget *, QRectF> m_contentFrames;
    QPointer<RefreshHeader> m_header;
    QPointer<LoadMoreFooter> m_footer;
};

} // namespace ui
