/*
 * Follows one tap from a button's click to a drawn web page and checks the times reported for it.
 * The click opens a web view over the whole window and loads a page with a black heading on white,
 * so there is more to draw than the background. The test then waits for the trace to reach its
 * listener.
 */
#include "platform/ui/core/TapTrace.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/web/WebView.h"
#include "support/UiTestSupport.h"
#include "support/WebTestSupport.h"

#include <QPushButton>

using namespace testsupport;

namespace {

// A tap that opens a web page is ready once the page draws more than its background.
TEST_F(WebScreenTest, ATapOnAWebPageIsReadyWhenThePageIsDrawn) {
    QList<ui::TapTrace::Tap> taps;
    ui::TapTrace::setListener([&taps](const ui::TapTrace::Tap &tap) { taps.append(tap); });
    pages.add(QStringLiteral("drawn"),
              "<body style=\"background:#fff\"><h1 style=\"color:#000\">Drawn</h1></body>");
    auto *button = new QPushButton(QStringLiteral("open"), window.get());
    button->setGeometry(0, 0, 100, 40);
    button->show();
    QObject::connect(button, &QPushButton::clicked, window.get(), [this] {
        auto *web = new ui::WebView(window.get());
        web->setGeometry(window->rect());
        web->show();
        web->load(pages.url(QStringLiteral("drawn")));
    });
    tap(button);
    ASSERT_TRUE(waitUntil([&taps] { return !taps.isEmpty(); }, 30000));
    const ui::TapTrace::Tap traced = taps.first();
    EXPECT_GE(traced.pageLoadedMs, 0);
    EXPECT_GT(traced.pagePaintedMs, traced.firstFrameMs);
    EXPECT_EQ(traced.contentReadyMs, traced.pagePaintedMs);
    // The listener is set for the whole class and refers to the local list, so it is replaced
    // before that list goes away.
    ui::TapTrace::setListener([](const ui::TapTrace::Tap &) {});
}

} // namespace
