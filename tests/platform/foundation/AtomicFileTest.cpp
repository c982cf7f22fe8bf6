/*
 * Checks that whole files are written and read back unchanged, and that failures are reported
 * without harm to a file already there. Each path lies in the test's own home folder.
 */
#include "platform/foundation/AtomicFile.h"
#include "support/TestSupport.h"

#include <QDir>

using platform::AtomicFile;

namespace {

class AtomicFileTest : public testsupport::HomeTest {
protected:
    QString path(const QString &relative) const { return QDir(home.path()).filePath(relative); }
};

} // namespace

TEST_F(AtomicFileTest, WritesWholeFilesAndReadsThemBack) {
    const struct {
        const char *name;
        QByteArray data;
    } cases[] = {
        {"text", "account record"},
        {"empty", QByteArray()},
        {"binary with zero bytes", QByteArray("a\0b\0c", 5)},
        {"large", QByteArray(1 << 20, 'z')},
    };
    // The cases share one file and their order matters: the empty write follows the 14 bytes of
    // "account record", which must be gone afterwards.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("Documents/user_data/account.data"));
        ASSERT_TRUE(AtomicFile::write(file, c.data)) << "parent folders are created";
        // The limit equals the size of the large case, so a file exactly as long as the limit must
        // still be read in full.
        const auto read = AtomicFile::read(file, 1 << 20);
        // An empty file counts as a value, unlike a missing one.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.data) << "a shorter write leaves nothing of the longer one before";
    }
}

TEST_F(AtomicFileTest, ReadOfWhatIsNoReadableFileIsNothing) {
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("folder")));
    EXPECT_FALSE(AtomicFile::read(path(QStringLiteral("missing")), 1 << 20).has_value());
    EXPECT_FALSE(AtomicFile::read(path(QStringLiteral("folder")), 1 << 20).has_value());
}

TEST_F(AtomicFileTest, FailedWriteReportsFalseAndKeepsTheOldFile) {
    const QString blocker = path(QStringLiteral("plain-file"));
    ASSERT_TRUE(AtomicFile::write(blocker, "old"));
    // A regular file where a parent folder should be.
    EXPECT_FALSE(AtomicFile::write(blocker + QStringLiteral("/child"), "new"));
    // A folder where the file should be.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("folder")));
    EXPECT_FALSE(AtomicFile::write(path(QStringLiteral("folder")), "new"));
    // The fallback "?" keeps a failed read from passing as the old content.
    EXPECT_EQ(AtomicFile::read(blocker, 1 << 20).value_or("?"), QByteArray("old"));
}
