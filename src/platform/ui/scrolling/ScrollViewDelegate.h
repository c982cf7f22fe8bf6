/*
 * Gives the listener of a scroll view one hook for each phase of scrolling, zooming, dragging and
 * decelerating. The bodies are empty, so a subclass overrides just the calls it needs.
 */
#pragma once

namespace ui {

class ScrollView;

// Scroll notifications; every one is optional.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView *) {}
    virtual void scrollViewDidZoom(ScrollView *) {}
    virtual void scrollViewWillBeginDragging(ScrollView *) {}
    virtual void scrollViewDidEndDragging(ScrollView *, bool /*willDecelerate*/) {}
    virtual void scrollViewWillBeginDecelerating(ScrollView *) {}
    virtual void scrollViewDidEndDecelerating(ScrollView *) {}
    virtual void scrollViewDidEndScrollingAnimation(ScrollView *) {}
};

} // namespace ui
