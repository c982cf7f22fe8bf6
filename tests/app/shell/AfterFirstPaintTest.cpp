/*
 * Puts real widgets through the event loop to check that a callback given to AfterFirstPaint::run
 * waits for the first paint, ignores later paints and is never called when its widget is destroyed
 * undrawn.
 */
#include "app/shell/AfterFirstPaint.h"
#include "support/TestSupport.h"

#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

using testsupport::pump;
using testsupport::waitUntil;

TEST(AfterFirstPaint, RunsOnceAfterTheFirstPaintAndNeverForAWidgetNotPainted) {
    int runs = 0;
    auto widget = std::make_unique<QWidget>();
    widget->resize(50, 50);
    AfterFirstPaint::run(widget.get(), [&runs] { ++runs; });
    pump(20);
    EXPECT_EQ(runs, 0) << "not before the widget is drawn";
    widget->show();
    ASSERT_TRUE(waitUntil([&runs] { return runs == 1; }));
    // Further paints must leave the count at one.
    widget->update();
    widget->repaint();
    pump(20);
    EXPECT_EQ(runs, 1);

    int dropped = 0;
    auto hidden = std::make_unique<QWidget>();
    AfterFirstPaint::run(hidden.get(), [&dropped] { ++dropped; });
    hidden.reset();
    pump(20);
    EXPECT_EQ(dropped, 0);
}
