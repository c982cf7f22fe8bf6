/*
 * Checks storing, reading and removing secrets by key, from this process and from a probe program
 * started separately. Writes and removes are asynchronous and report a status to a callback, which
 * runs during waitForPending() or a later readSync(); readSync() blocks and returns status and
 * value together. The two AndWait helpers turn a job and its callback into one call with a status
 * as its result. The items go to the session's Secret Service and not into the temporary home, so
 * tests remove what they wrote.
 */
#include "platform/foundation/Keychain.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

using platform::Keychain;
using Status = Keychain::Status;

namespace {

// Outcome of one probe run. The other fields count only if ran is true; a probe that hung, did not
// start or printed no result line leaves the defaults.
struct ProbeResult {
    bool ran = false;
    Status status = Status::Error;
    bool match = false;
    qint64 elapsedMs = -1;
};

// Reads `key` in a fresh process with the given environment.
ProbeResult runProbe(const QProcessEnvironment &env, const QString &key, int timeoutMs,
                     const QStringList &wrapper = {}) {
    QProcess process;
    process.setProcessEnvironment(env);
    // The macro has to be a string literal, since QStringLiteral works on literals only.
    const QStringList probeArgs{QStringLiteral(BREVAN_KEYCHAIN_PROBE), key,
                                QString::number(timeoutMs)};
    // A wrapper is a command that gets the probe's command line after its own arguments, as in
    // "dbus-run-session --config-file=... -- probe password 3000".
    if (wrapper.isEmpty()) {
        process.start(probeArgs.first(), probeArgs.mid(1));
    } else {
        process.start(wrapper.first(), wrapper.mid(1) + probeArgs);
    }
    ProbeResult result;
    // Waits ten seconds longer than the probe's own timeout, 13000 ms for 3000, so that a probe
    // which gives up by itself can still report it. The second wait after kill() lets the process
    // end before the QProcess is destroyed.
    if (!process.waitForFinished(timeoutMs + 10000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // Searched for anywhere in the output, so other lines around it do no harm. "status=0 match=1
    // elapsedMs=42" gives the captures 0, 1 and 42; the status has to be a single digit.
    const auto match =
        QRegularExpression(QStringLiteral("status=(\\d) match=(\\d) elapsedMs=(\\d+)")).match(out);
    if (!match.hasMatch())
        return result;
    result.ran = true;
    result.status = Status(match.captured(1).toInt());
    result.match = match.captured(2) == QLatin1String("1");
    result.elapsedMs = match.captured(3).toLongLong();
    return result;
}

// The callback captures a local by reference, so it has to run before this function returns, which
// is what the wait is for. A callback that did not run leaves the optional empty, and the result
// is Error.
Status writeAndWait(const QString &key, const QString &value) {
    std::optional<Status> status;
    Keychain::write(key, value, [&](Status s) { status = s; });
    EXPECT_TRUE(Keychain::waitForPending());
    return status.value_or(Status::Error);
}

// Works like writeAndWait(), with the same rule for the captured local.
Status removeAndWait(const QString &key) {
    std::optional<Status> status;
    Keychain::remove(key, [&](Status s) { status = s; });
    EXPECT_TRUE(Keychain::waitForPending());
    return status.value_or(Status::Error);
}

// Runs against the Secret Service that scripts/test starts (dbus-run-session + with-keyring).
class KeychainTest : public testsupport::HomeTest {};

} // namespace

TEST_F(KeychainTest, WrittenValuesReadBackAndAreGoneAfterRemove) {
    const struct {
        const char *key;
        QString value;
    } cases[] = {
        {"password", QStringLiteral("s3cret!")},
        {"accessToken", QStringLiteral("令牌 with blanks\nand a line break")},
        {"long", QString(4096, QLatin1Char('x'))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        ASSERT_EQ(writeAndWait(key, c.value), Status::Ok);
        const auto read = Keychain::readSync(key);
        EXPECT_EQ(read.status, Status::Ok);
        EXPECT_EQ(read.value, c.value);
        EXPECT_EQ(removeAndWait(key), Status::Ok);
        // A removed key must read as NotFound, not as Ok with an empty value.
        const auto gone = Keychain::readSync(key);
        EXPECT_EQ(gone.status, Status::NotFound);
        EXPECT_TRUE(gone.value.isEmpty());
    }
}

// The probe shares no memory with this process, so a match shows that the value really reached the
// Secret Service, and NotFound shows that the removal did too.
TEST_F(KeychainTest, AFreshProcessReadsWhatWasWrittenAndNothingAfterRemove) {
    ASSERT_EQ(writeAndWait(QStringLiteral("password"), QStringLiteral("from-parent")), Status::Ok);
    // The probe needs the same session bus and data folder, and learns of both from the
    // environment it inherits.
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PROBE_EXPECTED"), QStringLiteral("from-parent"));
    const ProbeResult found = runProbe(env, QStringLiteral("password"), 5000);
    ASSERT_TRUE(found.ran);
    EXPECT_EQ(found.status, Status::Ok);
    EXPECT_TRUE(found.match);

    ASSERT_EQ(removeAndWait(QStringLiteral("password")), Status::Ok);
    const ProbeResult gone = runProbe(env, QStringLiteral("password"), 5000);
    ASSERT_TRUE(gone.ran);
    EXPECT_EQ(gone.status, Status::NotFound);
}

// Finding nothing to remove counts as success, whereas a read of a missing key reports NotFound.
TEST_F(KeychainTest, RemoveOfAMissingKeyIsOk) {
    EXPECT_EQ(removeAndWait(QStringLiteral("never-written")), Status::Ok);
}

// Writes "1", removes the key and writes "2" without waiting in between. If the remove ran last,
// the key would be missing; if the first write did, the value would be "1".
TEST_F(KeychainTest, JobsForOneKeyRunInTheOrderAsked) {
    QStringList finished;
    Keychain::write(QStringLiteral("k"), QStringLiteral("1"),
                    [&](Status s) { finished << QStringLiteral("write1:%1").arg(int(s)); });
    Keychain::remove(QStringLiteral("k"),
                     [&](Status s) { finished << QStringLiteral("remove:%1").arg(int(s)); });
    Keychain::write(QStringLiteral("k"), QStringLiteral("2"),
                    [&](Status s) { finished << QStringLiteral("write2:%1").arg(int(s)); });
    EXPECT_TRUE(finished.isEmpty()) << "done must not run inside the call";
    // The read queues behind the writes, so it sees the last one without waiting first.
    const auto read = Keychain::readSync(QStringLiteral("k"));
    EXPECT_EQ(read.status, Status::Ok);
    EXPECT_EQ(read.value, QStringLiteral("2"));
    // The callbacks of the earlier jobs have run by the time readSync() returns, so the list is
    // complete before waitForPending() is called. The digit is the numeric status.
    EXPECT_EQ(finished, (QStringList{QStringLiteral("write1:0"), QStringLiteral("remove:0"),
                                     QStringLiteral("write2:0")}));
    EXPECT_TRUE(Keychain::waitForPending());
    EXPECT_EQ(removeAndWait(QStringLiteral("k")), Status::Ok);
}

TEST_F(KeychainTest, DoneRunsOnTheMainThread) {
    // Stays null if the callback does not run, and then the comparison fails as well.
    QThread *doneThread = nullptr;
    Keychain::write(QStringLiteral("k"), QStringLiteral("v"),
                    [&](Status) { doneThread = QThread::currentThread(); });
    ASSERT_TRUE(Keychain::waitForPending());
    EXPECT_EQ(doneThread, QCoreApplication::instance()->thread());
    removeAndWait(QStringLiteral("k"));
}

// The service name depends on the data folder, so "password" written under the first home is not
// found under the second, although both use the same Secret Service. When the inner home ends, the
// first name and its item are back.
TEST_F(KeychainTest, EachDataFolderHasItsOwnItems) {
    const QString firstService = Keychain::serviceName();
    EXPECT_TRUE(firstService.startsWith(QLatin1String("Brevan")));
    EXPECT_EQ(Keychain::serviceName(), firstService);
    ASSERT_EQ(writeAndWait(QStringLiteral("password"), QStringLiteral("first")), Status::Ok);
    {
        testsupport::TempHome other;
        EXPECT_NE(Keychain::serviceName(), firstService);
        EXPECT_EQ(Keychain::readSync(QStringLiteral("password")).status, Status::NotFound);
    }
    EXPECT_EQ(Keychain::serviceName(), firstService);
    EXPECT_EQ(Keychain::readSync(QStringLiteral("password")).value, QStringLiteral("first"));
    removeAndWait(QStringLiteral("password"));
}

// The limit of 500 ms leaves room for a slow machine but is far enough below the 2000 ms allowed
// to tell an immediate return from a wait that ran out.
TEST_F(KeychainTest, WaitForPendingWithNothingPendingReturnsAtOnce) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(Keychain::waitForPending(2000));
    EXPECT_LT(clock.elapsed(), 500);
}

// Each case starts the probe where no Secret Service can be reached; it must report Unavailable
// well within its timeout instead of hanging.
TEST_F(KeychainTest, NoSecretServiceIsUnavailableWithinTheTimeout) {
    // Holds the bus configuration and serves as the socket folder of the private bus and as a
    // runtime folder without a bus, so it has to outlive every probe.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString busConfig = scratch.filePath(QStringLiteral("bus.conf"));
    {
        // A bus of its own with no service files: reachable, but nothing owns or activates
        // the Secret Service name.
        QFile file(busConfig);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text may sit in QFile's buffer until the end of this block closes the file, which
        // has to happen before a bus daemon reads it.
        file.write(QStringLiteral(
                       "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                       "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/"
                       "busconfig.dtd\"><busconfig><type>session</type>"
                       "<listen>unix:dir=%1</listen><policy context=\"default\"><allow "
                       "send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                       "<allow own=\"*\"/></policy></busconfig>")
                       .arg(scratch.path())
                       .toUtf8());
    }
    const int timeoutMs = 3000;
    const struct {
        const char *name;
        std::function<void(QProcessEnvironment &)> prepare;
        QStringList wrapper;
    } cases[] = {
        {"no session bus address",
         [&](QProcessEnvironment &env) {
             env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
             env.remove(QStringLiteral("DISPLAY")); // no X11 autolaunch of a bus either
             // With no address set, D-Bus clients try a socket named "bus" in this folder; here
             // there is none.
             env.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch.path());
         },
         {}},
        {"bus address of a dead socket",
         [&](QProcessEnvironment &env) {
             env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                        QStringLiteral("unix:path=%1/gone").arg(scratch.path()));
         },
         {}},
        {"bus without a Secret Service",
         [&](QProcessEnvironment &env) { env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")); },
         {QStringLiteral("dbus-run-session"), QStringLiteral("--config-file=") + busConfig,
          QStringLiteral("--")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that a variable removed by one is not missing in the
        // next. In the last case dbus-run-session sets the bus address itself, to that of its own
        // bus.
        auto env = QProcessEnvironment::systemEnvironment();
        c.prepare(env);
        const ProbeResult result = runProbe(env, QStringLiteral("password"), timeoutMs, c.wrapper);
        ASSERT_TRUE(result.ran) << "the probe hung or crashed";
        EXPECT_EQ(result.status, Status::Unavailable);
        // Strictly below the timeout: a probe that merely waited it out would show about 3000 ms
        // or more, so the missing service has to be noticed as such.
        EXPECT_LT(result.elapsedMs, timeoutMs);
    }
}
