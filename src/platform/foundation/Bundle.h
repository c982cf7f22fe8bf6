#pragma once

#include <QString>

namespace platform {

// The app's resources (Qt resources under ":/"): strings tables in "<language>.lproj" folders.
class Bundle {
public:
    // The entry of `key` in table `table` of folder "<language>.lproj", or a null text when the
    // folder, the table or the entry is missing. Tables are read once.
    static QString localizedString(const QString &key, const QString &table,
                                   const QString &language);
    // The app's name as its bundle gives it (the application name).
    static QString bundleName();
};

} // namespace platform
