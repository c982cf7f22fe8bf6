/*
 * Checks the Wi-Fi name lookup against a fake service on the session bus. FakeNetworkManager
 * publishes a manager object that lists device paths, a Device adaptor on each path, a Wireless
 * adaptor on the Wi-Fi ones and access point objects that carry an Ssid. The code under test is
 * led to it by the connection and service name it takes as arguments. The fake objects live in a
 * worker thread, whose event loop answers while the test thread waits.
 */
#include "platform/foundation/DeviceFacts.h"

#include <gtest/gtest.h>

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QThread>

namespace {

// A stand-in for NetworkManager's objects: its devices and their access points.
class FakeManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
public:
    QList<QDBusObjectPath> devices;
public Q_SLOTS:
    QList<QDBusObjectPath> GetDevices() { return devices; }
};

// An adaptor instead of a plain exported object, because a Wi-Fi device has to show two D-Bus
// interfaces on one path and the class info of a QObject names just one. The device is the parent
// and deletes its adaptors.
class DeviceAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.Device")
    Q_PROPERTY(uint DeviceType MEMBER type)
public:
    DeviceAdaptor(QObject *device, uint type)
        : QDBusAbstractAdaptor(device)
        , type(type) {}
    uint type;
};

class WirelessAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.Device.Wireless")
    Q_PROPERTY(QDBusObjectPath ActiveAccessPoint MEMBER accessPoint)
public:
    WirelessAdaptor(QObject *device, const QString &accessPoint)
        : QDBusAbstractAdaptor(device)
        , accessPoint(accessPoint) {}
    QDBusObjectPath accessPoint;
};

class AccessPoint : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager.AccessPoint")
    Q_PROPERTY(QByteArray Ssid MEMBER ssid)
public:
    QByteArray ssid;
};

// The fake service answers from a thread of its own on a connection of its own, so the
// blocking calls of the code under test get their replies.
class FakeNetworkManager {
public:
    struct Device {
        uint type;
        QString accessPoint; // "/" for none; empty: not a Wi-Fi device
        // A null array publishes no access point object for this device.
        QByteArray ssid;
    };
    // Builds and registers the objects in the calling thread and hands them to the worker last.
    // Each instance makes up a new connection name, because connectToBus() returns the existing
    // connection for a name already in use.
    explicit FakeNetworkManager(const QList<Device> &devices)
        : m_name(QStringLiteral("fake-network-manager-%1").arg(++s_made))
        , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_name)) {
        m_thread.start();
        // Has no parent, as moveToThread() refuses an object with one; everything below hangs
        // under it.
        m_root = new QObject;
        auto *manager = new FakeManager;
        manager->setParent(m_root);
        int index = 0;
        for (const Device &d : devices) {
            const QString path =
                QStringLiteral("/org/freedesktop/NetworkManager/Devices/%1").arg(++index);
            auto *device = new QObject(m_root);
            new DeviceAdaptor(device, d.type);
            if (!d.accessPoint.isEmpty())
                new WirelessAdaptor(device, d.accessPoint);
            m_bus.registerObject(path, device, QDBusConnection::ExportAdaptors);
            manager->devices.append(QDBusObjectPath(path));
            if (!d.ssid.isNull()) {
                auto *point = new AccessPoint;
                point->setParent(m_root);
                point->ssid = d.ssid;
                m_bus.registerObject(d.accessPoint, point, QDBusConnection::ExportAllProperties);
            }
        }
        m_bus.registerObject(QStringLiteral("/org/freedesktop/NetworkManager"), manager,
                             QDBusConnection::ExportAllSlots);
        // Takes all children along, and has to be called from the thread the objects still belong
        // to.
        m_root->moveToThread(&m_thread);
    }
    // The objects are deleted in the thread they live in, and the blocking call needs that
    // thread's event loop, so quit() comes after it. wait() then makes sure the thread has ended
    // before the QThread member is destroyed.
    ~FakeNetworkManager() {
        QMetaObject::invokeMethod(
            m_root, [root = m_root] { delete root; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus(m_name);
    }
    // The unique name the bus gave this connection, so several fakes can be up at once without
    // claiming a well-known name.
    QString service() const { return m_bus.baseService(); }

private:
    static inline int s_made = 0;
    QString m_name;
    QDBusConnection m_bus;
    QThread m_thread;
    QObject *m_root = nullptr;
};

// Two of the five devices are joined Wi-Fi ones, and the later, /ap/2, has to win over /ap/1. The
// unjoined one between them must not end the search. With ethernet alone the result is a null
// string.
TEST(DeviceFactsTest, WifiNameIsTheLastJoinedWifiDevicesAccessPoint) {
    const QDBusConnection session = QDBusConnection::sessionBus();
    ASSERT_TRUE(session.isConnected()) << "tests run in a private D-Bus session";
    const FakeNetworkManager manager({
        {1, {}, {}}, // ethernet
        {2, QStringLiteral("/ap/1"), QByteArrayLiteral("Fair-Guest")},
        {2, QStringLiteral("/"), {}}, // Wi-Fi, not joined
        {2, QStringLiteral("/ap/2"), QByteArrayLiteral("展馆 B")},
        {14, {}, {}}, // another kind
    });
    EXPECT_EQ(platform::DeviceFacts::currentWifiSsid(session, manager.service()),
              QStringLiteral("展馆 B"));

    const FakeNetworkManager wired({{1, {}, {}}});
    EXPECT_TRUE(platform::DeviceFacts::currentWifiSsid(session, wired.service()).isNull());
}

TEST(DeviceFactsTest, NoNetworkManagerGivesNoWifiName) {
    EXPECT_TRUE(platform::DeviceFacts::currentWifiSsid(QDBusConnection::sessionBus(),
                                                       QStringLiteral("org.brevan.NoSuchService"))
                    .isNull());
    // No connection was opened under this name, so the object is not connected; that must end like
    // a missing service.
    EXPECT_TRUE(platform::DeviceFacts::currentWifiSsid(
                    QDBusConnection(QStringLiteral("no-such-connection")),
                    QStringLiteral("org.freedesktop.NetworkManager"))
                    .isNull());
}

} // namespace

#include "DeviceFactsTest.moc"
