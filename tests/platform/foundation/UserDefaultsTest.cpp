/*
 * Checks the settings kept in UserDefaults.ini under the current data folder. A value from
 * setValue() is in the file when the call returns. One from setValueDeferred() is visible to reads
 * at once but reaches the file with the next setValue(), writeDeferred() or
 * writeDeferredInBackground(). The tests look at both sides, through UserDefaults and through a
 * separate reader on the ini file.
 */
#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/AppPaths.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSettings>

using platform::UserDefaults;

namespace {

class UserDefaultsTest : public testsupport::HomeTest {};

} // namespace

TEST_F(UserDefaultsTest, StoresReadsAndRemovesValues) {
    EXPECT_FALSE(UserDefaults::contains(QStringLiteral("appLanguage")));
    EXPECT_EQ(UserDefaults::value(QStringLiteral("appLanguage"), QStringLiteral("en")).toString(),
              QStringLiteral("en"));

    UserDefaults::setValue(QStringLiteral("appLanguage"), QStringLiteral("zh-Hans"));
    UserDefaults::setValue(QStringLiteral("pushEnabled"), true);
    UserDefaults::setValue(QStringLiteral("launches"), 3);
    EXPECT_TRUE(UserDefaults::contains(QStringLiteral("appLanguage")));
    EXPECT_EQ(UserDefaults::value(QStringLiteral("appLanguage")).toString(),
              QStringLiteral("zh-Hans"));
    EXPECT_TRUE(UserDefaults::value(QStringLiteral("pushEnabled")).toBool());
    EXPECT_EQ(UserDefaults::value(QStringLiteral("launches")).toInt(), 3);

    UserDefaults::remove(QStringLiteral("appLanguage"));
    EXPECT_FALSE(UserDefaults::contains(QStringLiteral("appLanguage")));
    // Without a fallback argument a missing key reads as an invalid QVariant.
    EXPECT_FALSE(UserDefaults::value(QStringLiteral("appLanguage")).isValid());
}

TEST_F(UserDefaultsTest, LivesInTheIniFileOfTheCurrentDataFolder) {
    UserDefaults::setValue(QStringLiteral("appLanguage"), QStringLiteral("zh-Hans"));
    QFile file(platform::AppPaths::dataDir() + QStringLiteral("/UserDefaults.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "written at once, not at exit";
    EXPECT_TRUE(file.readAll().contains("appLanguage=zh-Hans"));
    {
        // The same key under another home is a separate entry: it starts out missing, and the "en"
        // stored here must not show once the block has ended.
        testsupport::TempHome other;
        EXPECT_FALSE(UserDefaults::contains(QStringLiteral("appLanguage")));
        UserDefaults::setValue(QStringLiteral("appLanguage"), QStringLiteral("en"));
    }
    EXPECT_EQ(UserDefaults::value(QStringLiteral("appLanguage")).toString(),
              QStringLiteral("zh-Hans"));
}

TEST_F(UserDefaultsTest, DeferredValueCountsAtOnceAndReachesTheFileWithTheNextWrite) {
    const QString file = platform::AppPaths::dataDir() + QStringLiteral("/UserDefaults.ini");
    // Reads the file through a QSettings of its own, past UserDefaults, so a value that is still
    // deferred comes back as an invalid QVariant.
    const auto onDisk = [&file](const char *key) {
        return QSettings(file, QSettings::IniFormat).value(QLatin1String(key));
    };
    UserDefaults::setValueDeferred(QStringLiteral("appLanguage"), QStringLiteral("en"));
    EXPECT_TRUE(UserDefaults::contains(QStringLiteral("appLanguage")));
    EXPECT_EQ(UserDefaults::value(QStringLiteral("appLanguage")).toString(), QStringLiteral("en"));
    EXPECT_FALSE(onDisk("appLanguage").isValid());
    {
        // Another data folder does not see it.
        testsupport::TempHome other;
        EXPECT_FALSE(UserDefaults::contains(QStringLiteral("appLanguage")));
    }
    // Any write takes the deferred value along.
    UserDefaults::setValue(QStringLiteral("launches"), 1);
    EXPECT_EQ(onDisk("appLanguage").toString(), QStringLiteral("en"));

    // A value set later wins over a deferred one.
    UserDefaults::setValueDeferred(QStringLiteral("appLanguage"), QStringLiteral("zh-Hans"));
    // Has to outrank the "zh-Hans" still waiting; otherwise the writeDeferred() below would put
    // the older value over "en".
    UserDefaults::setValue(QStringLiteral("appLanguage"), QStringLiteral("en"));
    UserDefaults::writeDeferred();
    EXPECT_EQ(onDisk("appLanguage").toString(), QStringLiteral("en"));
    EXPECT_EQ(UserDefaults::value(QStringLiteral("appLanguage")).toString(), QStringLiteral("en"));

    UserDefaults::setValueDeferred(QStringLiteral("pushEnabled"), true);
    // No setValue() follows here, so this call alone has to bring the value to the file.
    UserDefaults::writeDeferred();
    EXPECT_TRUE(onDisk("pushEnabled").toBool());
}

TEST_F(UserDefaultsTest, BackgroundWriteKeepsValuesVisibleAndLaterWritesWin) {
    const QString file = platform::AppPaths::dataDir() + QStringLiteral("/UserDefaults.ini");
    const auto onDisk = [&file](const char *key) {
        return QSettings(file, QSettings::IniFormat).value(QLatin1String(key));
    };
    // Many rounds, so some later calls meet the background write still running.
    for (int round = 0; round < 20; ++round) {
        // Alternates, so that a value left over from the round before is noticed: round 0 stores
        // "zh-Hans", round 1 "en".
        const QString language = round % 2 ? QStringLiteral("en") : QStringLiteral("zh-Hans");
        UserDefaults::setValueDeferred(QStringLiteral("appLanguage"), language);
        UserDefaults::writeDeferredInBackground();
        // The value may already be handed to the background write and not yet be in the file, and
        // reads must find it even then.
        EXPECT_EQ(UserDefaults::value(QStringLiteral("appLanguage")).toString(), language);
        // A number where the other tests store a flag, so that the check below can tell this
        // round's value from the last one.
        UserDefaults::setValueDeferred(QStringLiteral("pushEnabled"), round);
        UserDefaults::writeDeferredInBackground(); // while the first may still run
        // This write is synchronous, and the checks after it expect all three keys on disk. It
        // must therefore not return before the values handed to the background are in the file
        // too.
        UserDefaults::setValue(QStringLiteral("launches"), round);
        EXPECT_EQ(onDisk("appLanguage").toString(), language) << round;
        EXPECT_EQ(onDisk("pushEnabled").toInt(), round) << round;
        EXPECT_EQ(onDisk("launches").toInt(), round) << round;
    }
    // A set value is not overwritten by an older background write finishing after it.
    UserDefaults::setValueDeferred(QStringLiteral("appLanguage"), QStringLiteral("zh-Hans"));
    UserDefaults::writeDeferredInBackground();
    UserDefaults::setValue(QStringLiteral("appLanguage"), QStringLiteral("en"));
    // Writes whatever is still waiting; had the older "zh-Hans" stayed in line, it would replace
    // "en" here and fail both checks.
    UserDefaults::writeDeferred();
    EXPECT_EQ(onDisk("appLanguage").toString(), QStringLiteral("en"));
    EXPECT_EQ(UserDefaults::value(QStringLiteral("appLanguage")).toString(), QStringLiteral("en"));
}
