/*
 * Checks the device facts and the identifier kept in the keychain. The model lookup turns two
 * simulator machine names into one label and passes the tested device name through. The identifier
 * tests move one keychain item through missing, filled and empty, and compare what is read with
 * the vendor identifier.
 */
#include "kit/util/QZDeviceInfo.h"
#include "kit/util/QZDeviceUUID.h"
#include "platform/foundation/DeviceFacts.h"
#include "platform/foundation/Keychain.h"
#include "support/TestSupport.h"

#include <QRegularExpression>

TEST(QZDeviceInfo, SimulatorMachinesAndPlainFacts) {
    EXPECT_EQ(QZDeviceInfo::deviceModelFor("x86_64"), "iPhone Simulator");
    EXPECT_EQ(QZDeviceInfo::deviceModelFor("i386"), "iPhone Simulator");
    EXPECT_EQ(QZDeviceInfo::deviceModelFor("iPhone14,2"), "iPhone14,2");
    EXPECT_FALSE(QZDeviceInfo::getCurrentDeviceModel().isEmpty());
    EXPECT_FALSE(QZDeviceInfo::getApplicationVersion().isEmpty());
    EXPECT_FALSE(QZDeviceInfo::getBundleIdentifier().isEmpty());
    EXPECT_FALSE(QZDeviceInfo::getScreenPixel().isEmpty());
}

class QZDeviceUUIDTest : public testsupport::HomeTest {
protected:
    // Removes the item after the test, so no stored identifier is left for a later one.
    void TearDown() override { QZDeviceUUID::deleteUUIDKeyChain(); }
};

TEST_F(QZDeviceUUIDTest, StoresTheVendorIdentifierOnceAndReplacesAnEmptyItem) {
    const QString vendor = platform::DeviceFacts::vendorIdentifier();
    EXPECT_TRUE(
        QRegularExpression("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$").match(vendor).hasMatch());
    QZDeviceUUID::deleteUUIDKeyChain();
    EXPECT_TRUE(QZDeviceUUID::getValueWithKeyName(QZDeviceUUID::keyName()).isNull());
    EXPECT_EQ(QZDeviceUUID::getUUIDInKeychain(), vendor);

    platform::Keychain::write(QZDeviceUUID::keyName(), "kept-identifier");
    // Pending writes have to finish before the item is read back.
    platform::Keychain::waitForPending();
    EXPECT_EQ(QZDeviceUUID::getUUIDInKeychain(), "kept-identifier");
    EXPECT_EQ(QZDeviceUUID::getUUIDInKeychain(), "kept-identifier");

    // An empty item counts as missing, so the vendor identifier takes its place.
    platform::Keychain::write(QZDeviceUUID::keyName(), "");
    platform::Keychain::waitForPending();
    EXPECT_EQ(QZDeviceUUID::getUUIDInKeychain(), vendor);
}
