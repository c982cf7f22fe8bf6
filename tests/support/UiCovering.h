#pragma once

#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

class QWidget;
namespace ui {
class Label;
} // namespace ui

namespace testsupport {

// One view drawn over another: the names of each and of its ancestors, the view first (object
// names, the class where there is none), a short path of each, and where they meet in window
// coordinates.
struct Covering {
    QStringList covered;
    QStringList by;
    QString coveredPath;
    QString byPath;
    QRect where;
    bool text = false; // the covered view's text is under the other view, not only its tap area
};

// Each visible text and each visible view that takes taps inside `root` that another visible
// view of root's window, neither its ancestor nor its descendant, is drawn over: over a text
// where the other view paints, over a control wherever the other view lies (it takes the tap).
// Toasts and spinner overlays come and go and are not counted.
QList<Covering> coveredViews(QWidget *root);

// Each vertical scroll view inside `root` and each view floating over its lower half (not inside
// it, drawn over it) that the list's end would lie under once its content is longer than the
// list: scrolled to its end, content ends its bottom inset above the list's bottom edge.
QList<Covering> endsBehindFloatingControls(QWidget *root);

// Where each line a label shows is inked, in the label's coordinates.
QList<QRectF> labelInk(const ui::Label *label);

// The name a report uses for a view: its object name, else its class.
QString viewName(const QWidget *w);
// A short path of a view for reports: its name, under its nearest named ancestor
// ("navigationBar/ui::NavigationBarContentView/ui::Button").
QString pathOf(const QWidget *w);

} // namespace testsupport
