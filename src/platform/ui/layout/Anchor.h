#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

enum class Attribute { None, Left, Right, Top, Bottom, CenterX, CenterY, Width, Height };

// One attribute of a view (or of its safe area) that a constraint refers to.
struct Anchor {
    QPointer<QWidget> item;
    Attribute attribute = Attribute::None;
    bool safeArea = false;

    static Anchor left(QWidget *w) { return {w, Attribute::Left}; }
    static Anchor right(QWidget *w) { return {w, Attribute::Right}; }
    static Anchor top(QWidget *w) { return {w, Attribute::Top}; }
    static Anchor bottom(QWidget *w) { return {w, Attribute::Bottom}; }
    static Anchor centerX(QWidget *w) { return {w, Attribute::CenterX}; }
    static Anchor centerY(QWidget *w) { return {w, Attribute::CenterY}; }
    static Anchor width(QWidget *w) { return {w, Attribute::Width}; }
    static Anchor height(QWidget *w) { return {w, Attribute::Height}; }
    // The safe area of a view: its bounds less what the status bar and home indicator cover.
    static Anchor inSafeArea(QWidget *w, Attribute a) { return {w, a, true}; }
};

} // namespace ui
