/*
 * Follows the scroll view's drag to switch between Idle and Pulling, and starts a refresh when the
 * drag ends in Pulling. A refresh lends the header's height to the top inset, and endRefreshing
 * takes it back, so the two must stay paired. State changes pass through setState, which renews
 * the texts and then emits stateChanged.
 */
#include "platform/ui/scrolling/RefreshHeader.h"

#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QEvent>

namespace ui {
namespace {
constexpr qreal kTimeFontSize = 12;
constexpr int kLineHeight = 20;
} // namespace

RefreshHeader::RefreshHeader(std::function<void()> action, QWidget *parent)
    : RefreshComponent(std::move(action), parent)
    , m_timePrefix(QStringLiteral("最后更新："))
    , m_timeNever(QStringLiteral("无记录"))
    , m_timeLabel(new Label(this)) {
    setObjectName(QStringLiteral("refreshHeader"));
    setTitleFor(int(State::Idle), QStringLiteral("下拉可以刷新"));
    setTitleFor(int(State::Pulling), QStringLiteral("松开立即刷新"));
    setTitleFor(int(State::Refreshing), QStringLiteral("正在刷新数据中..."));
    m_timeLabel->setAlignment(Qt::AlignCenter);
    m_timeLabel->setTextColor(textColor());
    m_timeLabel->setFont(Font::boldSystem(kTimeFontSize));
    updateTexts();
}

RefreshHeader::~RefreshHeader() = default;

void RefreshHeader::attached() {
    ScrollView *scrollView = m_scrollView;
    scrollView->installEventFilter(this);
    placeInScrollView();
    connect(scrollView, &ScrollView::didScroll, this, [this] {
        // Only a finger moves the state: the run back after a release also scrolls, and must not
        // alter it.
        if (!m_scrollView || isRefreshing() || !m_scrollView->isDragging())
            return;
        // The distance pulled beyond the resting top. With a top inset of 10, an offset of -64
        // gives 54, just enough for Pulling.
        const qreal pulled =
            -m_scrollView->contentOffset().y() - m_scrollView->contentInset().top();
        setState(pulled >= kHeight ? State::Pulling : State::Idle);
    });
    connect(scrollView, &ScrollView::didEndDragging, this, [this] {
        if (m_state == State::Pulling)
            beginRefreshing();
    });
}

void RefreshHeader::detaching() {
    // The top inset holds the header's height only during a refresh; without one there is nothing
    // to give back.
    if (isRefreshing())
        shiftInset(-kHeight, 0);
}

bool RefreshHeader::eventFilter(QObject *watched, QEvent *event) {
    // The type first: a view being destroyed still sends events, and is no ScrollView by then.
    if (event->type() == QEvent::Resize && watched == m_scrollView)
        placeInScrollView();
    // Returning false lets the scroll view handle its own resize as well.
    return false;
}

void RefreshHeader::placeInScrollView() {
    if (!m_scrollView)
        return;
    // Both cases give the same place: with an inset of 10 the idle top is -10 - 54 = -64, and
    // while refreshing the inset is 64, so the top is -64 again. This holds only if inset and
    // state have both changed before the call.
    const qreal top = isRefreshing() ? -m_scrollView->contentInset().top()
                                     : -m_scrollView->contentInset().top() - kHeight;
    m_scrollView->setContentFrame(this, QRectF(0, top, m_scrollView->width(), kHeight));
    raise();
}

void RefreshHeader::beginRefreshing() {
    if (isRefreshing())
        return;
    if (m_scrollView) {
        shiftInset(kHeight, 0);
        // Set before the offset moves, so the didScroll handler ignores the scrolling caused
        // below.
        setState(State::Refreshing);
        placeInScrollView();
        m_scrollView->setContentOffset(
            QPointF(m_scrollView->contentOffset().x(), -m_scrollView->contentInset().top()),
            m_scrollView->isVisible());
    } else {
        setState(State::Refreshing);
    }
    runAction();
}

void RefreshHeader::endRefreshing() {
    if (!isRefreshing())
        return;
    // Stamped before setState, which builds the time text from it.
    m_lastUpdated = QDateTime::currentDateTime();
    setState(State::Idle);
    if (!m_scrollView)
        return;
    shiftInset(-kHeight, 0);
    placeInScrollView();
    const qreal top = m_scrollView->contentInset().top();
    const QPointF o = m_scrollView->contentOffset();
    // A reply may come while the list still moves down to show the header: that move ends too.
    if (o.y() < -top || (!m_scrollView->isDragging() && !m_scrollView->isDecelerating()))
        m_scrollView->setContentOffset(QPointF(o.x(), qMax(o.y(), -top)),
                                       m_scrollView->isVisible() && o.y() < -top);
}

void RefreshHeader::setState(State state) {
    // The scroll handler calls this on every drag step; the signal goes out only for a real
    // change.
    if (m_state == state)
        return;
    m_state = state;
    updateTexts();
    Q_EMIT stateChanged(state);
}

void RefreshHeader::setTitle(const QString &title, State state) {
    setTitleFor(int(state), title);
}

void RefreshHeader::setLastUpdatedTimeHidden(bool hidden) {
    m_timeHidden = hidden;
    m_timeLabel->setVisible(!hidden);
    // The state label's frame depends on the flag: it fills the header when the time is hidden.
    layoutSubviews();
}

void RefreshHeader::setLastUpdatedTexts(const QString &prefix, const QString &never) {
    m_timePrefix = prefix;
    m_timeNever = never;
    updateTexts();
}

void RefreshHeader::updateTexts() {
    showStateText(int(m_state));
    // The time is invalid until a refresh has ended, which selects the "never" text.
    const QString when = m_lastUpdated.isValid()
                             ? m_lastUpdated.toString(QStringLiteral("MM-dd HH:mm"))
                             : m_timeNever;
    m_timeLabel->setText(m_timePrefix + when);
}

void RefreshHeader::layoutSubviews() {
    if (m_timeHidden) {
        stateLabel()->setGeometry(0, 0, width(), height());
        return;
    }
    // Centres the two lines: at a height of 54 the state text starts at 7 and the time at 27,
    // leaving 7 below.
    const int top = (height() - 2 * kLineHeight) / 2;
    stateLabel()->setGeometry(0, top, width(), kLineHeight);
    m_timeLabel->setGeometry(0, top + kLineHeight, width(), kLineHeight);
}

} // namespace ui
