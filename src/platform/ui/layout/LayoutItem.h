#pragma once

#include <QMarginsF>
#include <QSize>

namespace ui {

// What the anchor layout asks of a widget it places. A widget that is a LayoutItem lays out its
// own children on resize; the layout relays resizes of any other superview.
class LayoutItem {
public:
    virtual ~LayoutItem() = default;

    // The size the content wants; a negative dimension means none.
    virtual QSize intrinsicContentSize() const = 0;
    virtual QSize intrinsicSizeForWidth(int width) const = 0;
    // The part of the item that the window's status bar and home indicator cover.
    virtual QMarginsF safeAreaInsets() const = 0;
    // The item's own step after the layout has placed its children.
    virtual void runLayoutSubviews() = 0;
};

} // namespace ui
