#pragma once

#include <QObject>
#include <functional>

namespace platform {

// Main-thread dispatch. A null context means the application object: fn runs while the app lives.
class MainQueue {
public:
    // Runs fn on the main thread after `seconds`, dropped when context is destroyed first.
    static void after(double seconds, QObject *context, std::function<void()> fn);
    static void async(QObject *context, std::function<void()> fn); // next event-loop turn
};

} // namespace platform
