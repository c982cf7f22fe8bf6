/*
 * Holds what both refresh views need to live inside a scroll view: attach sets the pointer before
 * the subclass hook runs, and detach undoes the ties after the subclass has given back its insets.
 * State texts are kept by integer, so each subclass can use its own enum.
 */
#include "platform/ui/scrolling/RefreshComponent.h"

#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace ui {
namespace {
constexpr qreal kStateFontSize = 14;
} // namespace

RefreshComponent::RefreshComponent(std::function<void()> action, QWidget *parent)
    : View(parent)
    , m_action(std::move(action))
    , m_stateLabel(new Label(this)) {
    m_stateLabel->setAlignment(Qt::AlignCenter);
    m_stateLabel->setTextColor(textColor());
    m_stateLabel->setFont(Font::boldSystem(kStateFontSize));
}

void RefreshComponent::attach(ScrollView *scrollView) {
    m_scrollView = scrollView;
    setParent(scrollView);
    attached();
}

void RefreshComponent::detach() {
    if (!m_scrollView)
        return;
    // Must run while m_scrollView is still set, since shiftInset does nothing without it.
    detaching();
    m_scrollView->removeEventFilter(this);
    m_scrollView->removeContentSubview(this);
    disconnect(m_scrollView, nullptr, this, nullptr);
    m_scrollView = nullptr;
    hide();
}

void RefreshComponent::shiftInset(qreal top, qreal bottom) {
    if (!m_scrollView)
        return;
    QMarginsF inset = m_scrollView->contentInset();
    inset.setTop(inset.top() + top);
    inset.setBottom(inset.bottom() + bottom);
    m_scrollView->setContentInset(inset);
}

void RefreshComponent::runAction() {
    if (m_action) {
        auto action = m_action; // the action may replace this component
        action();
    }
}

void RefreshComponent::setTitleFor(int state, const QString &title) {
    m_titles.insert(state, title);
    // Looks up the shown state, not the one just changed, so a new title for the current state
    // appears at once.
    m_stateLabel->setText(m_titles.value(m_shown));
}

void RefreshComponent::showStateText(int state) {
    m_shown = state;
    m_stateLabel->setText(m_titles.value(state));
}

} // namespace ui
