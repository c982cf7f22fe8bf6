#pragma once

#include "platform/ui/layout/ConstraintMaker.h"

#include <functional>

namespace ui {

// Constraint layout: each view keeps its constraints; its superview places its constrained
// children whenever it is resized or laid out. A position with no size takes the view's
// intrinsic size (LayoutItem::intrinsicContentSize, else sizeHint).
class AnchorLayout {
public:
    using Maker = std::function<void(ConstraintMaker &)>;

    static void make(QWidget *view, const Maker &fn);
    // Drops every constraint of the view first.
    static void remake(QWidget *view, const Maker &fn);
    // Replaces the constraints of the same attribute and relation, keeps the others.
    static void update(QWidget *view, const Maker &fn);
    static void clear(QWidget *view);
    static QList<Constraint> constraints(const QWidget *view);
    static bool hasConstraints(const QWidget *view);

    // Places the constrained children of superview now.
    static void layoutChildren(QWidget *superview);
    // Lays out the whole tree under root now (constraints, then each view's layoutSubviews).
    static void layoutTree(QWidget *root);
    // Asks for a layout of superview's children on the next turn of the event loop.
    static void scheduleLayout(QWidget *superview);
};

} // namespace ui
