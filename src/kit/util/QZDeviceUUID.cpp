/*
 * Keeps one identifier in the keychain: a read comes first, and the vendor identifier is stored
 * only when that read gives nothing.
 */
#include "kit/util/QZDeviceUUID.h"

#include "BuildSettings.h"
#include "kit/util/KitUtilLog.h"
#include "platform/foundation/DeviceFacts.h"
#include "platform/foundation/Keychain.h"

QString QZDeviceUUID::keyName() {
    return QString::fromUtf8(build::kDeviceUUIDKey);
}

QString QZDeviceUUID::getValueWithKeyName(const QString &name) {
    const platform::Keychain::ReadResult result = platform::Keychain::readSync(name);
    if (result.status == platform::Keychain::Status::Ok)
        return result.value;
    // A missing entry is ordinary and stays silent; both cases return null.
    if (result.status != platform::Keychain::Status::NotFound)
        qCWarning(lcKitUtil).noquote() << Q_FUNC_INFO << name << "read error";
    return {};
}

QString QZDeviceUUID::getUUIDInKeychain() {
    const QString stored = getValueWithKeyName(keyName());
    if (!stored.isEmpty())
        return stored;
    const QString vendor = platform::DeviceFacts::vendorIdentifier();
    platform::Keychain::remove(keyName());
    platform::Keychain::write(keyName(), vendor);
    // The remove and the write must have finished before the read below, which returns what was
    // really stored.
    platform::Keychain::waitForPending();
    return getValueWithKeyName(keyName());
}

void QZDeviceUUID::deleteUUIDKeyChain() {
    platform::Keychain::remove(keyName());
    platform::Keychain::waitForPending();
}
