/*
 * Builds the venue and exhibition detail headers and runs one set of checks over the rows of both.
 * Values written in the loop are common to the two headers, and those taken from the case table
 * are where they differ.
 */
#include "exhibition/ExhListDetailHeaderView.h"
#include "exhibition/ExhRecDetailHeaderView.h"
#include "kit/ui/QZTableView.h"

#include <gtest/gtest.h>

namespace {

struct RowLookCase {
    const char *name;
    // A function, so the table is fetched from its header when the case runs; both headers must
    // outlive the cases.
    std::function<QZTableView *()> table;
    int rows;
    QMarginsF separatorInsets;
    QColor detailColor;
    int detailPixelSize;
};

// The two headers share their row builder; each keeps its own look.
TEST(ExhActionHeaderView, EachHeaderKeepsItsOwnRowLook) {
    ExhListDetailHeaderView venue;
    ExhRecDetailHeaderView exhibition;
    const RowLookCase cases[] = {
        {"venue", [&] { return venue.tableView(); }, 2, QMarginsF(0, 0, 15, 0),
         QColor(136, 136, 136), 14},
        {"exhibition", [&] { return exhibition.tableView(); }, 3, QMarginsF(15, 0, 15, 0),
         QColor(119, 119, 119), 12},
    };
    for (const RowLookCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QZTableView::SectionList sections = c.table()->data();
        // Fatal, because the section is indexed right after; a wrong row count also ends the test
        // before the rows are compared.
        ASSERT_EQ(sections.size(), 1);
        ASSERT_EQ(sections[0]->cellItems.size(), c.rows);
        for (const auto &item : sections[0]->cellItems) {
            EXPECT_EQ(item->cfgSeparator.edgeInsets, c.separatorInsets);
            EXPECT_EQ(item->cfgSeparator.color, QColor(242, 242, 242));
            EXPECT_EQ(item->cfgTitle.color, QColor(119, 119, 119));
            EXPECT_EQ(item->cfgTitle.font->pixelSize(), 12);
            EXPECT_EQ(item->cfgDetail.color, c.detailColor);
            EXPECT_EQ(item->cfgDetail.font->pixelSize(), c.detailPixelSize);
            EXPECT_EQ(item->cellHeight, 47);
        }
    }
}

} // namespace
