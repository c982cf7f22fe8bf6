/*
 * Checks the ticket counter that sorts current answers from late ones. The tests take tickets with
 * next(), hand them back through settle() in different orders and look at isOpen() and isLatest()
 * in between. A ticket counts while no later next() or invalidate() has overtaken it. Settling
 * closes the load, but its ticket stays the latest, so follow-up work can go on under it.
 */
#include "kit/util/LatestLoad.h"

#include <gtest/gtest.h>

// Answers arriving in any order: only the one to the latest load counts, once.
TEST(LatestLoad, OnlyTheLatestLoadsAnswerCounts) {
    LatestLoad load;
    const LatestLoad::Ticket first = load.next();
    const LatestLoad::Ticket second = load.next();
    EXPECT_TRUE(load.isOpen());
    EXPECT_FALSE(load.settle(first)) << "an earlier load's late answer";
    EXPECT_TRUE(load.isOpen()) << "a stale answer leaves the latest load out";
    EXPECT_TRUE(load.settle(second));
    EXPECT_FALSE(load.isOpen());
    EXPECT_FALSE(load.settle(first)) << "still stale after the latest answered";
}

TEST(LatestLoad, AFurtherPageGoesStaleWithItsLoad) {
    LatestLoad load;
    const LatestLoad::Ticket refresh = load.next();
    ASSERT_TRUE(load.settle(refresh));
    // The further page borrows the settled refresh's ticket instead of taking its own, so the next
    // next() makes both stale at once.
    const LatestLoad::Ticket more = load.current();
    EXPECT_EQ(more, refresh);
    EXPECT_FALSE(load.isOpen()) << "continuing a load opens none";
    EXPECT_TRUE(load.isLatest(more));

    const LatestLoad::Ticket again = load.next(); // a pull overtakes the page
    EXPECT_FALSE(load.settle(more));
    EXPECT_TRUE(load.settle(again));
}

TEST(LatestLoad, InvalidatingDropsEveryAnswerOut) {
    struct Case {
        const char *name;
        bool settleFirst;
    };
    // Both states matter, because a settled ticket is still the latest one and has to lose that
    // standing too.
    const Case cases[] = {{"open load", false}, {"settled load", true}};
    for (const Case &c : cases) {
        LatestLoad load;
        const LatestLoad::Ticket ticket = load.next();
        if (c.settleFirst) {
            ASSERT_TRUE(load.settle(ticket)) << c.name;
        }
        load.invalidate();
        EXPECT_FALSE(load.isOpen()) << c.name;
        EXPECT_FALSE(load.isLatest(ticket)) << c.name;
        EXPECT_TRUE(load.settle(load.next())) << c.name << ": a new load counts again";
    }
}
