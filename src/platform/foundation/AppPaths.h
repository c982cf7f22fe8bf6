#pragma once

#include <QString>

namespace platform {

// The app's folders, laid out like the phone's app container: Documents, Caches and tmp under one
// data folder. Every call creates the folder when it is missing.
class AppPaths {
public:
    // $BREVAN_HOME when set (read on every call), else QStandardPaths::AppDataLocation.
    static QString dataDir();
    static QString documentsDir(); // dataDir()/Documents
    static QString cachesDir();    // dataDir()/Caches
    static QString tempDir();      // dataDir()/tmp: per app and per data folder

    // The app's files are the user's alone, as each app's are on the phone: from here on every
    // folder the process makes is 0700 and every file 0600 (its file mode mask), and what the
    // data folder already holds is set to those modes (once per folder: a marker file records
    // it). Called at start, before any write.
    static void makePrivate();
};

} // namespace platform
