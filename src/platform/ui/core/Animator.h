#pragma once

#include <QObject>
#include <functional>

namespace ui {

// Runs the layer's animations in real time and counts the running ones, so tests can wait.
class Animator {
public:
    static constexpr int kTransitionMs = 350;
    static constexpr int kFadeMs = 200;

    // step(progress) with an eased progress 0..1 for durationMs, then done; both stop with
    // context. A zero duration steps to 1 and finishes at once.
    static void run(QObject *context, int durationMs, std::function<void(qreal)> step,
                    std::function<void()> done = {});
    static int runningCount();
    // Multiplies every later duration (walks through many screens in tests); a scaled duration
    // stays at least 1 ms, so every animation still finishes on a later turn of the event loop.
    static void setDurationScale(qreal scale);
};

} // namespace ui
