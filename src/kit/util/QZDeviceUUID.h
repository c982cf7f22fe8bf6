#pragma once

#include <QString>

// A device identifier kept in the keychain under the build-time device identifier key.
class QZDeviceUUID {
public:
    // The stored text, or null when there is none (or the keychain cannot be read).
    static QString getValueWithKeyName(const QString &name);
    // The stored identifier; when missing or empty, the vendor identifier is stored and read
    // back (null when storing failed).
    static QString getUUIDInKeychain();
    static void deleteUUIDKeyChain();

    static QString keyName();
};
