#pragma once

#include <QObject>
#include <functional>

namespace ui {

// The clock behind the layer's timed hides (HUD toasts); tests install a manual one.
class Clock {
public:
    virtual ~Clock() = default;
    // Runs fn after ms unless context is gone by then.
    virtual void schedule(int ms, QObject *context, std::function<void()> fn) = 0;

    static Clock &current();
    // nullptr restores the real clock; the caller keeps ownership.
    static void setCurrent(Clock *clock);
};

} // namespace ui
