#pragma once

#include "platform/ui/views/View.h"

#include <QHash>
#include <QPointer>
#include <functional>

namespace ui {

class Label;
class ScrollView;

// What the pull-to-refresh header and the load-more footer share: the action, the scroll view
// they are installed on and one state text per state, shown in the state label.
class RefreshComponent : public View {
    Q_OBJECT
public:
    Label *stateLabel() const { return m_stateLabel; }

protected:
    // The colour of the texts a refresh view shows.
    static QColor textColor() { return QColor(90, 90, 90); }
    RefreshComponent(std::function<void()> action, QWidget *parent);
    void runAction();
    void setTitleFor(int state, const QString &title);
    QString titleFor(int state) const { return m_titles.value(state); }
    void showStateText(int state);
    // Moves the scroll view's top and bottom insets by these amounts.
    void shiftInset(qreal top, qreal bottom);
    // Run once the scroll view is set, and before it is let go.
    virtual void attached() = 0;
    virtual void detaching() {}

    QPointer<ScrollView> m_scrollView;

private:
    friend class ScrollView;
    void attach(ScrollView *scrollView);
    void detach();

    std::function<void()> m_action;
    QHash<int, QString> m_titles;
    int m_shown = 0;
    Label *m_stateLabel;
};

} // namespace ui
