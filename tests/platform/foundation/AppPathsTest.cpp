/*
 * Checks that the four folder getters of AppPaths resolve under the test's own temporary home,
 * create what is missing and follow a change of that home while the process runs. Folder locations
 * are compared in canonical form, so a symbolic link in the temporary path does not matter.
 */
#include "platform/foundation/AppPaths.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

using platform::AppPaths;

namespace {

class AppPathsTest : public testsupport::HomeTest {};

} // namespace

TEST_F(AppPathsTest, FoldersLieUnderTheDataFolderAndAreCreated) {
    // Taken before the rmdir below, since canonicalPath() returns an empty string for a folder
    // that does not exist.
    const QString root = QDir(home.path()).canonicalPath();
    ASSERT_TRUE(QDir().rmdir(root)); // a missing data folder is created too
    const struct {
        const char *name;
        QString (*folder)();
        QString expected;
    } cases[] = {
        {"data", &AppPaths::dataDir, root},
        {"documents", &AppPaths::documentsDir, root + QStringLiteral("/Documents")},
        {"caches", &AppPaths::cachesDir, root + QStringLiteral("/Caches")},
        {"temp", &AppPaths::tempDir, root + QStringLiteral("/tmp")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QFileInfo folder(c.folder());
        EXPECT_TRUE(folder.isDir());
        EXPECT_EQ(folder.canonicalFilePath(), c.expected);
    }
}

TEST_F(AppPathsTest, FollowsAChangedDataFolder) {
    const QString first = AppPaths::documentsDir();
    {
        testsupport::TempHome other;
        EXPECT_EQ(QFileInfo(AppPaths::documentsDir()).canonicalPath(),
                  QDir(other.path()).canonicalPath());
        EXPECT_NE(AppPaths::documentsDir(), first);
    }
    EXPECT_EQ(AppPaths::documentsDir(), first);
}
