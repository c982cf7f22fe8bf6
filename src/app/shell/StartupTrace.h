#pragma once

#include <QtGlobal>

// The start-up trace, on only when BREVAN_TRACE_STARTUP is set: one line on standard error when
// the first frame is shown and one when the home screen is filled, each with the milliseconds
// since the process started (library loading included). With the value "exit" the application
// quits after the second line. With BREVAN_TRACE_STARTUP_MAPS naming a file, the process's
// memory map (/proc/self/maps) is copied there when the home screen is filled, so a benchmark
// can tell which libraries were loaded by then. Uses Qt alone, so a bare Qt program can share it.
class StartupTrace {
public:
    // Watches for the first frame; call once the QApplication exists. Does nothing when off.
    static void install();
    // The home screen has applied the answers of its first refresh; only the first call counts.
    static void markHomeFilled();
    // Milliseconds since this process was started by the kernel.
    static qint64 msSinceProcessStart();
};
