#pragma once

#include <memory>
#include <thread>

class AppDelegate;

// What the app does between making its QApplication and running it: the start-up work on a
// worker, the traces, the composition and the launch. The app's main and the interaction
// benchmark share it. Ends the worker when it goes.
class AppLaunch {
public:
    // Before the QApplication is made.
    static void prepareApplication();

    AppLaunch();
    ~AppLaunch();

private:
    std::thread m_warmUp;
    std::unique_ptr<AppDelegate> m_delegate;
};
