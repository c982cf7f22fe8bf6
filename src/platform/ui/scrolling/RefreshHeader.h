#pragma once

#include "platform/ui/scrolling/RefreshComponent.h"

#include <QDateTime>

namespace ui {

class Label;
class ScrollView;

// Pull-to-refresh: sits above the content of its scroll view; a pull past its height and a
// release begin refreshing, which runs the action. While refreshing it stays in sight (it adds
// its height to the top inset) until endRefreshing. Install with ScrollView::setRefreshHeader.
class RefreshHeader : public RefreshComponent {
    Q_OBJECT
public:
    enum class State { Idle, Pulling, Refreshing };
    static constexpr int kHeight = 54;

    explicit RefreshHeader(std::function<void()> action, QWidget *parent = nullptr);
    ~RefreshHeader() override;

    void beginRefreshing();
    void endRefreshing();
    bool isRefreshing() const { return m_state == State::Refreshing; }
    State state() const { return m_state; }

    void setTitle(const QString &title, State state);
    QString title(State state) const { return titleFor(int(state)); }
    // The "last updated" line under the state text.
    void setLastUpdatedTimeHidden(bool hidden);
    bool isLastUpdatedTimeHidden() const { return m_timeHidden; }
    // Prefix of the last-updated line and the text shown before the first refresh ended.
    void setLastUpdatedTexts(const QString &prefix, const QString &never);
    QDateTime lastUpdatedTime() const { return m_lastUpdated; }

    Label *lastUpdatedTimeLabel() const { return m_timeLabel; }

Q_SIGNALS:
    void stateChanged(ui::RefreshHeader::State state);

protected:
    void layoutSubviews() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void attached() override;
    void detaching() override;

private:
    void setState(State state);
    void placeInScrollView();
    void updateTexts();

    State m_state = State::Idle;
    QString m_timePrefix;
    QString m_timeNever;
    QDateTime m_lastUpdated;
    bool m_timeHidden = false;
    Label *m_timeLabel;
};

} // namespace ui
