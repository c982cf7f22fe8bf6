/*
 * Keeps a fixed-height strip just below the content and turns scrolling to the end, an upward drag
 * on short content or a tap into one run of the action. All three routes meet in beginRefreshing,
 * which goes on only from Idle, so further triggers are dropped until the owner reports the end of
 * the load.
 */
#include "platform/ui/scrolling/LoadMoreFooter.h"

#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Label.h"

#include <QMouseEvent>

namespace ui {
LoadMoreFooter::LoadMoreFooter(std::function<void()> action, QWidget *parent)
    : RefreshComponent(std::move(action), parent) {
    setObjectName(QStringLiteral("loadMoreFooter"));
    setTitleFor(int(State::Idle), QStringLiteral("点击或上拉加载更多"));
    setTitleFor(int(State::Refreshing), QStringLiteral("正在加载更多的数据..."));
    setTitleFor(int(State::NoMoreData), QStringLiteral("已经全部加载完毕"));
}

LoadMoreFooter::~LoadMoreFooter() = default;

void LoadMoreFooter::attached() {
    ScrollView *scrollView = m_scrollView;
    // The bottom inset grows by the footer's height, so the view can come to rest with the footer
    // fully shown.
    shiftInset(0, kHeight);
    placeInScrollView();
    connect(scrollView, &ScrollView::contentSizeChanged, this, &LoadMoreFooter::placeInScrollView);
    connect(scrollView, &ScrollView::didScroll, this, &LoadMoreFooter::checkTrigger);
    connect(scrollView, &ScrollView::didEndDragging, this, &LoadMoreFooter::checkShortContentDrag);
}

void LoadMoreFooter::detaching() {
    shiftInset(0, -kHeight);
}

void LoadMoreFooter::placeInScrollView() {
    if (!m_scrollView)
        return;
    m_scrollView->setContentFrame(
        this, QRectF(0, m_scrollView->contentSize().height(), m_scrollView->width(), kHeight));
}

void LoadMoreFooter::checkTrigger() {
    if (!m_scrollView || m_state != State::Idle || !isVisibleTo(m_scrollView))
        return;
    const qreal contentH = m_scrollView->contentSize().height();
    const qreal viewH = m_scrollView->height();
    // Content that fits the view is left to checkShortContentDrag; here it would count as being at
    // its end on any scroll.
    if (contentH + m_scrollView->contentInset().top() <= viewH)
        return;
    // With content 1000 high, a view of 600 and no other bottom inset, the offset rests at 444 at
    // most and this fires from 443.5.
    if (m_scrollView->contentOffset().y() + viewH >= contentH + kHeight - 0.5)
        beginRefreshing();
}

void LoadMoreFooter::checkShortContentDrag() {
    if (!m_scrollView || m_state != State::Idle)
        return;
    const qreal top = m_scrollView->contentInset().top();
    if (m_scrollView->contentSize().height() + top > m_scrollView->height())
        return;
    if (m_scrollView->contentOffset().y() > -top)
        beginRefreshing();
}

void LoadMoreFooter::beginRefreshing() {
    if (m_state != State::Idle)
        return;
    // The state changes before the action runs, so an action that calls endRefreshing at once
    // still returns the footer to Idle.
    setState(State::Refreshing);
    runAction();
}

void LoadMoreFooter::endRefreshing() {
    if (m_state == State::Refreshing)
        setState(State::Idle);
}

void LoadMoreFooter::endRefreshingWithNoMoreData() {
    setState(State::NoMoreData);
}

void LoadMoreFooter::resetNoMoreData() {
    if (m_state == State::NoMoreData)
        setState(State::Idle);
}

void LoadMoreFooter::setState(State state) {
    m_state = state;
    showStateText(int(state));
}

void LoadMoreFooter::setTitle(const QString &title, State state) {
    setTitleFor(int(state), title);
}

void LoadMoreFooter::layoutSubviews() {
    stateLabel()->setGeometry(rect());
}

void LoadMoreFooter::mousePressEvent(QMouseEvent *event) {
    // Accepting the press makes this widget the one that gets the release.
    event->accept();
}

void LoadMoreFooter::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    if (rect().contains(event->position().toPoint()))
        beginRefreshing();
}

} // namespace ui
