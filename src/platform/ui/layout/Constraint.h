#pragma once

#include "platform/ui/layout/Anchor.h"

namespace ui {

enum class Relation { Equal, LessOrEqual, GreaterOrEqual };

// first (relation) second * multiplier + constant. Without a second item, a position attribute is
// measured from the superview's same attribute and a size attribute is the constant alone.
struct Constraint {
    static constexpr int kRequired = 1000;

    Attribute first = Attribute::None;
    Relation relation = Relation::Equal;
    Anchor second;
    qreal multiplier = 1.0;
    qreal constant = 0.0;
    int priority = kRequired;
};

} // namespace ui
