/*
 * Checks that MainQueue runs callbacks later on the main thread, keeps the order of async() calls,
 * and drops work whose context object was deleted. The tests turn the event loop themselves with
 * waitUntil() and pump().
 */
#include "platform/foundation/MainQueue.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <memory>

using platform::MainQueue;

TEST(MainQueueTest, AsyncRunsOnALaterTurnInTheOrderAsked) {
    QObject context;
    QStringList ran;
    MainQueue::async(&context, [&] { ran << QStringLiteral("a"); });
    MainQueue::async(&context, [&] { ran << QStringLiteral("b"); });
    // The event loop has not turned yet, so an entry here would mean that async() ran its callback
    // directly.
    EXPECT_TRUE(ran.isEmpty());
    ASSERT_TRUE(testsupport::waitUntil([&] { return ran.size() == 2; }, 1000));
    EXPECT_EQ(ran, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(MainQueueTest, AfterWaitsItsDelay) {
    QObject context;
    QElapsedTimer clock;
    clock.start();
    qint64 ranAt = -1;
    MainQueue::after(0.2, &context, [&] { ranAt = clock.elapsed(); });
    testsupport::pump(100);
    EXPECT_EQ(ranAt, -1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return ranAt >= 0; }, 2000));
    // Ten milliseconds short of the 200 asked for, because a coarse Qt timer may fire up to 5%
    // early.
    EXPECT_GE(ranAt, 190);
}

TEST(MainQueueTest, WorkIsDroppedWhenItsContextGoesFirst) {
    const struct {
        const char *name;
        void (*schedule)(QObject *, std::function<void()>);
    } cases[] = {
        {"async", [](QObject *c, std::function<void()> fn) { MainQueue::async(c, std::move(fn)); }},
        {"after",
         [](QObject *c, std::function<void()> fn) { MainQueue::after(0.05, c, std::move(fn)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bool ran = false;
        auto context = std::make_unique<QObject>();
        c.schedule(context.get(), [&] { ran = true; });
        context.reset();
        // Three times the 50 ms delay, so a callback that was still alive would have run by now.
        testsupport::pump(150);
        EXPECT_FALSE(ran);
    }
}

TEST(MainQueueTest, WorkAskedFromAnotherThreadRunsOnTheMainThread) {
    QObject context;
    QThread *ranOn = nullptr;
    int runs = 0;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        MainQueue::async(&context, [&] { ranOn = QThread::currentThread(), ++runs; });
        MainQueue::after(0.01, &context, [&] { ranOn = QThread::currentThread(), ++runs; });
    }));
    worker->start();
    // Both calls are made and the worker has ended before the main loop turns, so the 10 ms delay
    // cannot depend on the worker's event loop.
    worker->wait();
    ASSERT_TRUE(testsupport::waitUntil([&] { return runs == 2; }, 2000));
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
}
