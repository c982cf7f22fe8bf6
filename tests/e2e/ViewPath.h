#pragma once

#include <QStringList>
#include <QWidget>

// How a census names a view: its object name, or its class under the nearest named ancestor
// ("navigationBar/ui::NavigationBarContentView/ui::Button").
inline QString describe(const QWidget *w) {
    QStringList path;
    for (const QWidget *at = w; at && path.size() < 3; at = at->parentWidget()) {
        const QString name = at->objectName();
        path.prepend(name.isEmpty() ? QString::fromLatin1(at->metaObject()->className()) : name);
        if (!name.isEmpty())
            break;
    }
    return path.join(u'/');
}
