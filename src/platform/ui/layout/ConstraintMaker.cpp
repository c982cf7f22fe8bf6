/*
 * Turns a chain of calls into a flat list of constraints. Attributes pile up until a relation
 * makes one constraint for each of them; the modifiers that follow change that open group, and the
 * next attribute or finish() closes it. A modifier called before a relation finds an empty group
 * and has no effect.
 */
#include "platform/ui/layout/ConstraintMaker.h"

namespace ui {

ConstraintMaker &ConstraintMaker::add(Attribute a) {
    // An attribute after a relation starts a new group: in left().top().equalTo(v).width() the
    // call to width() first stores the two constraints already made, so later modifiers cannot
    // reach them.
    if (m_related)
        commit();
    m_attributes.append(a);
    return *this;
}

ConstraintMaker &ConstraintMaker::edges() {
    left();
    top();
    right();
    return bottom();
}

ConstraintMaker &ConstraintMaker::size() {
    width();
    return height();
}

ConstraintMaker &ConstraintMaker::center() {
    centerX();
    return centerY();
}

ConstraintMaker &ConstraintMaker::relate(Relation r, QWidget *item) {
    // The group is rebuilt from the pending attributes, so a second relation in the same chain
    // replaces the first instead of adding to it.
    m_group.clear();
    for (Attribute a : std::as_const(m_attributes))
        m_group.append(Constraint{a, r, Anchor{item, a}});
    m_related = true;
    return *this;
}

ConstraintMaker &ConstraintMaker::relate(Relation r, const Anchor &anchor) {
    m_group.clear();
    for (Attribute a : std::as_const(m_attributes))
        m_group.append(Constraint{a, r, anchor});
    m_related = true;
    return *this;
}

ConstraintMaker &ConstraintMaker::relate(Relation r, qreal constant) {
    m_group.clear();
    for (Attribute a : std::as_const(m_attributes)) {
        Constraint c{a, r, Anchor{}};
        c.constant = constant;
        m_group.append(c);
    }
    m_related = true;
    return *this;
}

ConstraintMaker &ConstraintMaker::equalTo(const QSizeF &size) {
    m_group.clear();
    for (Attribute a : std::as_const(m_attributes)) {
        Constraint c{a, Relation::Equal, Anchor{}};
        c.constant = a == Attribute::Width ? size.width() : size.height();
        m_group.append(c);
    }
    m_related = true;
    return *this;
}

ConstraintMaker &ConstraintMaker::equalToSafeArea(QWidget *item) {
    m_group.clear();
    for (Attribute a : std::as_const(m_attributes))
        m_group.append(Constraint{a, Relation::Equal, Anchor{item, a, true}});
    m_related = true;
    return *this;
}

ConstraintMaker &ConstraintMaker::offset(qreal value) {
    // Offsets add up, while multipliedBy() and priority() overwrite:
    // equalTo(100.0).offset(-20).offset(5) ends at 85.
    for (Constraint &c : m_group)
        c.constant += value;
    return *this;
}

ConstraintMaker &ConstraintMaker::inset(qreal value) {
    for (Constraint &c : m_group) {
        if (c.first == Attribute::Left || c.first == Attribute::Top)
            c.constant += value;
        else if (c.first == Attribute::Right || c.first == Attribute::Bottom)
            c.constant -= value;
    }
    return *this;
}

ConstraintMaker &ConstraintMaker::multipliedBy(qreal value) {
    for (Constraint &c : m_group)
        c.multiplier = value;
    return *this;
}

ConstraintMaker &ConstraintMaker::priority(int value) {
    for (Constraint &c : m_group)
        c.priority = value;
    return *this;
}

void ConstraintMaker::commit() {
    // Attributes that got no relation have no entry in the group and are dropped here.
    m_done.append(m_group);
    m_group.clear();
    m_attributes.clear();
    m_related = false;
}

QList<Constraint> ConstraintMaker::finish() {
    commit();
    return std::exchange(m_done, {});
}

} // namespace ui
