/*
 * Looks texts up in strings tables, each loaded on first use and then kept in memory.
 */
#include "platform/foundation/Bundle.h"

#include "platform/foundation/StringsTable.h"

#include <QCoreApplication>
#include <QHash>

namespace platform {

QString Bundle::localizedString(const QString &key, const QString &table, const QString &language) {
    static QHash<QString, StringsTable> tables;
    const QString path = QStringLiteral(":/%1.lproj/%2.strings").arg(language, table);
    // The path is the cache key, and whatever load returns is kept, so each path is loaded once.
    auto it = tables.find(path);
    if (it == tables.end())
        it = tables.insert(path, StringsTable::load(path));
    return it->contains(key) ? it->value(key) : QString();
}

QString Bundle::bundleName() {
    return QCoreApplication::applicationName();
}

} // namespace platform
