/*
 * Checks the folder, size and delete helpers against a home directory belonging to the test. Paths
 * are built below that home, files are made there with a known size, and the results are compared
 * with AppPaths or with the file system itself. The size description is pure arithmetic and is
 * tested without the fixture. Some helpers just name a folder while others also create it, and the
 * tests hold them to that difference.
 */
#include "kit/util/QZSandboxTool.h"
#include "platform/foundation/AppPaths.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class QZSandboxToolTest : public testsupport::HomeTest {
protected:
    QString path(const QString &relative) const { return QDir(home.path()).filePath(relative); }
    // Creates the parent folders first, since opening a file does not make them. A fatal assertion
    // needs a function returning void, and its failure leaves this helper but not the calling
    // test.
    static void makeFile(const QString &file, qsizetype size) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(size, 'x'));
    }
};

} // namespace

TEST(QZSandboxToolSizeTest, DescriptionFollowsSinglePrecisionThresholds) {
    // A unit changes only above its limit, so 1024 is still in bytes. Near 2^30 a float moves in
    // steps of 128: one byte more rounds back to 2^30 and stays at 1024.00MB, while 65 more rounds
    // up to the next step and becomes 1.00GB. The largest quint64 rounds to 2^64, which is 2^34
    // gigabytes.
    const struct {
        quint64 size;
        const char *expected;
    } cases[] = {
        {0, "0B"},
        {1024, "1024B"},
        {1025, "1.00KB"},
        {1536, "1.50KB"},
        {1ull << 20, "1024.00KB"},
        {(1ull << 20) + 1, "1.00MB"},
        {1ull << 30, "1024.00MB"},
        {(1ull << 30) + 1, "1024.00MB"},
        {(1ull << 30) + 65, "1.00GB"},
        {5ull << 30, "5.00GB"},
        {std::numeric_limits<quint64>::max(), "17179869184.00GB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(QZSandboxTool::descriptionOfSize(c.size), QString::fromLatin1(c.expected));
    }
}

TEST_F(QZSandboxToolTest, FoldersAreTheAppFolders) {
    EXPECT_EQ(QZSandboxTool::getDocumentDirectory(), platform::AppPaths::documentsDir());
    EXPECT_EQ(QZSandboxTool::getCachesDirectory(), platform::AppPaths::cachesDir());
    EXPECT_EQ(QZSandboxTool::getTempDirectory(), platform::AppPaths::tempDir());
    const QString inbox = QZSandboxTool::fileInboxDirectory();
    EXPECT_EQ(inbox, platform::AppPaths::documentsDir() + QStringLiteral("/Inbox"));
    // Asking for the inbox gives its path and creates nothing.
    EXPECT_FALSE(QFileInfo::exists(inbox));
}

TEST_F(QZSandboxToolTest, UserDataFolderIsCreatedOnceUnderDocuments) {
    const QString expected = platform::AppPaths::documentsDir() + QStringLiteral("/user_data");
    ASSERT_FALSE(QFileInfo::exists(expected));
    EXPECT_EQ(QZSandboxTool::getUserDataDir(), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    // The file shows that the second call leaves an existing folder and its contents alone.
    makeFile(expected + QStringLiteral("/account.data"), 3);
    EXPECT_EQ(QZSandboxTool::getUserDataDir(), expected);
    EXPECT_TRUE(QFileInfo::exists(expected + QStringLiteral("/account.data")));
}

TEST_F(QZSandboxToolTest, AppendDirJoinsAndCreatesWithParents) {
    // Whichever side brings the slash, or neither, the joined path has exactly one. A name such as
    // "b/c" creates both levels.
    const struct {
        QString dir;
        QString name;
        QString expected;
    } cases[] = {
        {path(QStringLiteral("a")), QStringLiteral("b/c"), path(QStringLiteral("a/b/c"))},
        {path(QStringLiteral("d")) + QStringLiteral("/"), QStringLiteral("e"),
         path(QStringLiteral("d/e"))},
        {path(QStringLiteral("f")), QStringLiteral("/g"), path(QStringLiteral("f/g"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(QZSandboxTool::currentDirAppendDir(c.dir, c.name), c.expected);
        EXPECT_TRUE(QFileInfo(c.expected).isDir());
    }
    // A file in the way: the path is still returned, and nothing reports success falsely.
    makeFile(path(QStringLiteral("plain")), 1);
    EXPECT_EQ(
        QZSandboxTool::currentDirAppendDir(path(QStringLiteral("plain")), QStringLiteral("x")),
        path(QStringLiteral("plain/x")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("plain/x"))));
}

TEST_F(QZSandboxToolTest, SizeIsTheItemsOwnSize) {
    EXPECT_EQ(QZSandboxTool::sizeWithFilePath(path(QStringLiteral("missing"))), 0u);
    makeFile(path(QStringLiteral("folder/big")), 100000);
    EXPECT_EQ(QZSandboxTool::sizeWithFilePath(path(QStringLiteral("folder/big"))), 100000u);
    // A folder reports the size of its own entry, not the sum of its contents, so the 100000 bytes
    // inside must not appear.
    EXPECT_LT(QZSandboxTool::sizeWithFilePath(path(QStringLiteral("folder"))), 100000u);
}

TEST_F(QZSandboxToolTest, DeleteRemovesItemsAndNeverFollowsALink) {
    // An item that is already absent counts as deleted.
    EXPECT_TRUE(QZSandboxTool::deleteFileWithPath(path(QStringLiteral("missing"))));

    makeFile(path(QStringLiteral("file")), 10);
    makeFile(path(QStringLiteral("tree/a/b/leaf")), 10);
    makeFile(path(QStringLiteral("kept/precious")), 10);
    // One link leads to a folder with a file in it, the other to nothing. Deleting must remove the
    // links themselves in both cases.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("kept")), path(QStringLiteral("link"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("dangling"))));
    for (const char *name : {"file", "tree", "link", "dangling"}) {
        SCOPED_TRACE(name);
        const QString item = path(QString::fromLatin1(name));
        EXPECT_TRUE(QZSandboxTool::deleteFileWithPath(item));
        // exists() follows a link, so it is false for a dangling link that is still there. The
        // isSymLink() test catches that case.
        EXPECT_FALSE(QFileInfo(item).exists() || QFileInfo(item).isSymLink());
    }
    // Had the deletion gone through the link, this file would be gone.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("kept/precious"))));
}
