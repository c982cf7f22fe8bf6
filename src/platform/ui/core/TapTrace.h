#pragma once

#include <QString>
#include <functional>

class QNetworkAccessManager;

namespace ui {

// The tap trace, on when BREVAN_TRACE_TAPS is set (or a listener is given): for every tap (a
// mouse release or touch end on a window) it writes, once the screen has settled (no reply open
// and nothing new for a while), lines on standard error with the milliseconds since the release:
//   brevan-tap first-frame <ms>        the first frame drawn after the release
//   brevan-tap last-reply <ms> <url>   the last reply of the watched network managers
//   brevan-tap picture <ms>            the last picture handed to a view
//   brevan-tap page-loaded <ms>        a web page's load finished
//   brevan-tap page-painted <ms>       the first frame in which the page shows more than its
//                                      background
//   brevan-tap content-ready <ms>      the frame that shows all of it: the first frame after
//                                      the last reply and picture, or the page painted
// Uses Qt alone, so a bare Qt program can share it.
class TapTrace {
public:
    struct Tap {
        double firstFrameMs = -1;
        double lastReplyMs = -1;
        QString lastReplyUrl;
        double pictureMs = -1;
        double pageLoadedMs = -1;
        double pagePaintedMs = -1;
        double contentReadyMs = -1;
        int replies = 0;
    };

    // Once the QApplication exists. Does nothing when off.
    static void install();
    static bool isOn();
    // Replies of this manager count for the taps.
    static void watch(QNetworkAccessManager *manager);
    // A picture was handed to the screen (called by the image loader).
    static void notePicture();
    // Called with each settled tap (turns the trace on; the lines are then not written).
    static void setListener(std::function<void(const Tap &tap)> listener);
};

} // namespace ui
