#include "kit/ui/ViewExtension.h"

#include "platform/ui/screens/ViewController.h"
#include "platform/ui/views/View.h"

#include <QPainterPath>
#include <QRegion>

ui::ViewController *ViewExtension::viewController(const QWidget *view) {
    for (const QWidget *w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (ui::ViewController *vc = ui::ViewController::ofView(w))
            return vc;
    }
    return nullptr;
}

void ViewExtension::setRoundWithCorner(QWidget *view, double radius) {
    if (auto *v = qobject_cast<ui::View *>(view)) {
        v->setCornerRadius(radius);
        v->setClipsToBounds(true);
        return;
    }
    // A plain widget has no corner radius, so it is clipped with a mask cut from its current rect;
    // after a resize the mask must be set again.
    QPainterPath path;
    path.addRoundedRect(QRectF(view->rect()), radius, radius);
    view->setMask(QRegion(path.toFillPolygon().toPolygon()));
}
