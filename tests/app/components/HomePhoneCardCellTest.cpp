/*
 * Runs one phone-card cell of 375 by 125 through items with different gaps and checks texts,
 * button visibility and frames. Both tests take the same path: fill an item, hand it to setListDM,
 * force a layout, then read the cell's subviews. The table-driven test keeps a single cell for its
 * whole list, so a state left behind by one item shows up as a failure in the next.
 */
#include "app/components/HomePhoneCardCell.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "support/UiTestSupport.h"

namespace {

InformListDM item(QString title, QString name, QString read, QString collect, QString time) {
    InformListDM dm;
    dm.title = title;
    dm.name = name;
    dm.read_num = read;
    dm.collect_num = collect;
    dm.create_time = time;
    dm.remark = QStringLiteral("summary");
    return dm;
}

// Every state of a reused row follows its new item; counts show only while present.
TEST(HomePhoneCardCell, FillsEveryStateFromItsItem) {
    // A null title falls back to the name, while an empty but non-null one is kept: the second
    // item shows 名称, the third shows nothing although it has the same name.
    const struct {
        InformListDM dm;
        const char *title;
        bool collect, look, time;
    } cases[] = {
        {item("标题", "名称", "10", "3", "2024-09-01 09:00:00"), "标题", true, true, true},
        {item(QString(), "名称", QString(), "3", "2024-09-01"), "名称", true, false, true},
        {item("", "名称", "1", QString(), QString()), "", false, true, false},
        {item("再来", QString(), "7", "8", "t"), "再来", true, true, true},
    };
    ui::View root;
    root.resize(375, 125);
    auto *cell = new HomePhoneCardCell(&root);
    cell->resize(375, 125);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        cell->setListDM(c.dm);
        // The frames below are read at once, so the layout is forced here instead of waiting for
        // the event loop.
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->titleLabel()->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(cell->contentLabel()->text(), QStringLiteral("summary"));
        EXPECT_EQ(!cell->collectBtn()->isHidden(), c.collect);
        EXPECT_EQ(!cell->lookBtn()->isHidden(), c.look);
        EXPECT_EQ(!cell->timeBtn()->isHidden(), c.time);
        if (c.time) {
            EXPECT_EQ(cell->timeBtn()->title(), c.dm.create_time); // as the service wrote it
        }
        EXPECT_EQ(cell->iconImg()->geometry(), QRect(20, 15, 120, 100));
        EXPECT_EQ(cell->titleLabel()->geometry().left(), 155);
        EXPECT_EQ(cell->collectBtn()->geometry().left(), 155); // keeps its place
        // QRect::right() is left + width - 1, so adding 1 gives the true edge: 355, a margin of
        // 20.
        EXPECT_EQ(cell->timeBtn()->geometry().right() + 1, 375 - 20);
    }
}

} // namespace

namespace {

// A long summary takes the lines between the title and the bottom line, and no more.
TEST(HomePhoneCardCell, LongSummaryStopsAboveTheBottomLine) {
    ui::View root;
    root.resize(375, 125);
    auto *cell = new HomePhoneCardCell(&root);
    cell->resize(375, 125);
    InformListDM dm;
    dm.title = QStringLiteral("标题");
    dm.remark = QString(400, QChar(u'长'));
    cell->setListDM(dm);
    cell->layoutIfNeeded();
    ui::Label *summary = cell->contentLabel();
    EXPECT_GE(summary->numberOfLines(), 1);
    const int needed = summary->intrinsicSizeForWidth(summary->width()).height();
    EXPECT_LE(needed, summary->height() + 1);
    // With the icon frame of the first test the icon ends at 115, so the summary has to end at 79
    // or higher.
    EXPECT_LE(summary->geometry().bottom() + 1, cell->iconImg()->geometry().bottom() + 1 - 36);
}

} // namespace
