/*
 * Hands out the clock in force: a real one built on QTimer, unless setCurrent() has put another in
 * its place.
 */
#include "platform/ui/core/Clock.h"

#include <QTimer>

namespace ui {
namespace {

class RealClock : public Clock {
public:
    void schedule(int ms, QObject *context, std::function<void()> fn) override {
        QTimer::singleShot(ms, context, std::move(fn));
    }
};

Clock *g_clock = nullptr;

} // namespace

Clock &Clock::current() {
    static RealClock real;
    return g_clock ? *g_clock : real;
}

void Clock::setCurrent(Clock *clock) {
    g_clock = clock;
}

} // namespace ui
