#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace ui {

// Qt's accessibility factory for the views: asked for each class of an object, most derived
// first; answers only for the toolkit's own classes, so other widgets keep Qt's interfaces.
QAccessibleInterface *accessibleInterfaceFor(const QString &className, QObject *object);

// The kinds, by family: text and controls, then lists, bars and overlays.
QAccessibleInterface *accessibleControlFor(const QString &className, QObject *object);
QAccessibleInterface *accessibleContainerFor(const QString &className, QObject *object);

} // namespace ui
