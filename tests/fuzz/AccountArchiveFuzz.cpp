// Arbitrary bytes as the account file. Reading must not crash and start signed out when the file
// is not an archive; a record read from it saves and reads back unchanged.
//
// The read path asks the keychain for the credentials. The target runs with a session bus address
// that leads nowhere, so the keychain reports "unavailable" at once instead of waiting on D-Bus.
#include "FuzzTarget.h"

#include "app/session/AccountManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <memory>

namespace {

// The application lives until the process ends: destroying it from an exit handler crashes.
QCoreApplication *s_app = nullptr;
std::unique_ptr<QTemporaryDir> s_home;
int s_argc = 1;
char s_name[] = "fuzz_AccountArchive";
char *s_argv[] = {s_name, nullptr};

bool sameStoredFields(const AccountModel &a, const AccountModel &b) {
    return a.userName == b.userName && a.phone == b.phone && a.uid == b.uid && a.is_en == b.is_en &&
           a.phone_code == b.phone_code;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brevan-fuzz-bus");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    s_home = std::make_unique<QTemporaryDir>();
    qputenv("BREVAN_HOME", s_home->path().toUtf8());
    s_app = new QCoreApplication(s_argc, s_argv);
    QLoggingCategory::setFilterRules(QStringLiteral("brevan.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    AccountManager &manager = AccountManager::shared();
    {
        QFile file(manager.accountFilePath());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    manager.discardLoadedAccount();
    const AccountModel loaded = manager.account();
    if (sameStoredFields(loaded, AccountModel{}))
        return 0;

    FUZZ_CHECK(manager.saveAccount());
    QCoreApplication::processEvents(); // lets the keychain jobs of the save finish
    manager.discardLoadedAccount();
    FUZZ_CHECK(sameStoredFields(manager.account(), loaded));
    return 0;
}
