#pragma once

#include <QString>

// The app's folders (see platform::AppPaths), file sizes and their display.
class QZSandboxTool {
public:
    static QString getTempDirectory();
    static QString getDocumentDirectory();
    static QString getCachesDirectory();
    static QString fileInboxDirectory();            // documents/Inbox, not created
    static QString descriptionOfSize(quint64 size); // "1024B", "1.00KB", "1.00MB", "1.00GB"
    // Bytes of the item at the path (a folder's own entry, not its contents); 0 when missing.
    static quint64 sizeWithFilePath(const QString &path);
    // True when nothing is left at the path. A link is removed, never what it points to.
    static bool deleteFileWithPath(const QString &path);
    // dir/name, created with missing parents when absent; returned whether or not that worked.
    static QString currentDirAppendDir(const QString &dir, const QString &name);
    static QString getUserDataDir(); // documents/user_data
};
