#pragma once

#include <QString>
#include <QVariant>

namespace platform {

// Small app settings in dataDir()/UserDefaults.ini (QSettings, IniFormat); each call opens the
// file of the current data folder, so a changed BREVAN_HOME is followed.
class UserDefaults {
public:
    static QVariant value(const QString &key, const QVariant &fallback = {});
    static void setValue(const QString &key, const QVariant &value);
    static void remove(const QString &key);
    static bool contains(const QString &key);

    // Sets the value for every reader of this process at once and leaves the file (a locked,
    // synced write) to writeDeferred(), which the next setValue or remove also does.
    static void setValueDeferred(const QString &key, const QVariant &value);
    static void writeDeferred();
    // Writes the deferred values on a background thread; readers see them meanwhile, and the
    // next setValue, remove or writeDeferred waits for it.
    static void writeDeferredInBackground();
};

} // namespace platform
