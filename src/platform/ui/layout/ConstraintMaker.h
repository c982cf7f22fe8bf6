/*
 * Declares a builder that records constraints through chained calls, each returning the same
 * maker. A chain runs from attributes to a relation to modifiers, and finish() hands over the
 * result. The inline calls are thin forwards to add() and relate(), so the grouping rules live
 * there.
 */
#pragma once

#include "platform/ui/layout/Constraint.h"

#include <QList>
#include <QSizeF>

namespace ui {

// Fluent builder: make.left().equalTo(superview).offset(15); make.edges().equalTo(v).inset(10).
class ConstraintMaker {
public:
    ConstraintMaker() = default;

    ConstraintMaker &left() { return add(Attribute::Left); }
    ConstraintMaker &right() { return add(Attribute::Right); }
    ConstraintMaker &top() { return add(Attribute::Top); }
    ConstraintMaker &bottom() { return add(Attribute::Bottom); }
    ConstraintMaker &centerX() { return add(Attribute::CenterX); }
    ConstraintMaker &centerY() { return add(Attribute::CenterY); }
    ConstraintMaker &width() { return add(Attribute::Width); }
    ConstraintMaker &height() { return add(Attribute::Height); }
    ConstraintMaker &edges();
    ConstraintMaker &size();
    ConstraintMaker &center();

    // Relative to the same attribute of item (or its safe area).
    ConstraintMaker &equalTo(QWidget *item) { return relate(Relation::Equal, item); }
    // The anchor brings its own attribute, so a left edge can be tied to another view's right
    // edge. With several pending attributes, all of them relate to that one anchor.
    ConstraintMaker &equalTo(const Anchor &anchor) { return relate(Relation::Equal, anchor); }
    // A literal 0 converts equally well to a pointer and to qreal, which makes the call ambiguous;
    // write 0.0.
    ConstraintMaker &equalTo(qreal constant) { return relate(Relation::Equal, constant); }
    ConstraintMaker &equalTo(const QSizeF &size);
    ConstraintMaker &equalToSafeArea(QWidget *item);
    ConstraintMaker &lessThanOrEqualTo(QWidget *item) {
        return relate(Relation::LessOrEqual, item);
    }
    ConstraintMaker &lessThanOrEqualTo(const Anchor &a) { return relate(Relation::LessOrEqual, a); }
    ConstraintMaker &lessThanOrEqualTo(qreal c) { return relate(Relation::LessOrEqual, c); }
    ConstraintMaker &greaterThanOrEqualTo(QWidget *i) {
        return relate(Relation::GreaterOrEqual, i);
    }
    ConstraintMaker &greaterThanOrEqualTo(const Anchor &a) {
        return relate(Relation::GreaterOrEqual, a);
    }
    ConstraintMaker &greaterThanOrEqualTo(qreal c) { return relate(Relation::GreaterOrEqual, c); }

    ConstraintMaker &offset(qreal value);
    // Moves each edge inwards: left and top by +value, right and bottom by -value.
    ConstraintMaker &inset(qreal value);
    ConstraintMaker &multipliedBy(qreal value);
    ConstraintMaker &priority(int value);

    // Closes the last open group and leaves the maker empty, so it can be used again.
    QList<Constraint> finish();

private:
    ConstraintMaker &add(Attribute a);
    ConstraintMaker &relate(Relation r, QWidget *item);
    ConstraintMaker &relate(Relation r, const Anchor &anchor);
    ConstraintMaker &relate(Relation r, qreal constant);
    void commit();

    // Attributes of the open group; they stay after the relation, until commit().
    QList<Attribute> m_attributes;
    // Constraints the modifiers can still change; closed ones move to m_done.
    QList<Constraint> m_group;
    QList<Constraint> m_done;
    // True from a relation until commit(); tells add() that the next attribute belongs to a new
    // group.
    bool m_related = false;
};

} // namespace ui
