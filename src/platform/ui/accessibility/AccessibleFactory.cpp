/*
 * Turns a class name and object into an accessibility interface, trying the container kinds first
 * and the control kinds only when those give null.
 */
#include "platform/ui/accessibility/AccessibleFactory.h"

#include <QAccessibleInterface>

namespace ui {

QAccessibleInterface *accessibleInterfaceFor(const QString &className, QObject *object) {
    if (!object || !className.startsWith(u"ui::") && !className.startsWith(u"Q"))
        return nullptr;
    if (QAccessibleInterface *iface = accessibleContainerFor(className, object))
        return iface;
    return accessibleControlFor(className, object);
}

} // namespace ui
