#pragma once

#include "platform/ui/scrolling/RefreshComponent.h"

namespace ui {

// Load-more: sits under the content of its scroll view and runs its action when the view is
// scrolled to the end (or dragged up when the content is shorter than the view), or when tapped.
// It then waits for endRefreshing, or for endRefreshingWithNoMoreData, after which it no longer
// triggers until resetNoMoreData. Install with ScrollView::setLoadMoreFooter (nullptr removes).
class LoadMoreFooter : public RefreshComponent {
    Q_OBJECT
public:
    enum class State { Idle, Refreshing, NoMoreData };
    static constexpr int kHeight = 44;

    explicit LoadMoreFooter(std::function<void()> action, QWidget *parent = nullptr);
    ~LoadMoreFooter() override;

    void beginRefreshing();
    void endRefreshing();
    void endRefreshingWithNoMoreData();
    void resetNoMoreData();
    bool isRefreshing() const { return m_state == State::Refreshing; }
    State state() const { return m_state; }

    void setTitle(const QString &title, State state);
    QString title(State state) const { return titleFor(int(state)); }

protected:
    void layoutSubviews() override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void attached() override;
    void detaching() override;

private:
    void setState(State state);
    void placeInScrollView();
    void checkTrigger();
    void checkShortContentDrag();

    State m_state = State::Idle;
};

} // namespace ui
