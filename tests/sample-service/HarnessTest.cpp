/*
 * Checks that waitUntil lets timers fire while waiting and returns false when time runs out.
 */
#include "support/TestSupport.h"

#include <QTimer>

TEST(Harness, WaitUntilPumpsTheEventLoop) {
    bool fired = false;
    QTimer::singleShot(20, [&] { fired = true; });
    EXPECT_TRUE(testsupport::waitUntil([&] { return fired; }, 1000));
    EXPECT_FALSE(testsupport::waitUntil([] { return false; }, 30));
}
