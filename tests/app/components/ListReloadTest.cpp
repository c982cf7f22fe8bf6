#include "app/components/ListReload.h"
#include "platform/ui/scrolling/RefreshHeader.h"

#include <gtest/gtest.h>

#include <memory>

// A header at rest shows the refresh and runs the load itself; a running header or none gets the
// load at once, so the new load overtakes the one out.
TEST(ListReload, RestartsThroughTheHeaderOnlyWhenItIsAtRest) {
    enum class Header { None, AtRest, Refreshing };
    const struct {
        Header header;
        int headerRuns, directRuns;
    } cases[] = {{Header::None, 0, 1}, {Header::AtRest, 1, 0}, {Header::Refreshing, 0, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.header));
        int headerRuns = 0;
        int directRuns = 0;
        std::unique_ptr<ui::RefreshHeader> header;
        if (c.header != Header::None)
            header = std::make_unique<ui::RefreshHeader>([&] { ++headerRuns; });
        if (c.header == Header::Refreshing) {
            header->beginRefreshing();
            headerRuns = 0;
        }
        ListReload::restart(header.get(), [&] { ++directRuns; });
        EXPECT_EQ(headerRuns, c.headerRuns);
        EXPECT_EQ(directRuns, c.directRuns);
        if (header) {
            EXPECT_TRUE(header->isRefreshing());
        }
    }
}
