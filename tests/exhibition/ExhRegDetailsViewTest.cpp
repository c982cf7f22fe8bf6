/*
 * Builds the earlier and the current detail header side by side, lays both out at the same size
 * and gives them the same item. The comparison pins what differs, the separator's position and the
 * date text, and checks that the earlier header still fills its title and counters.
 */
#include "exhibition/ExhRegDetailsView.h"
#include "exhibition/ExhRegDetailHeaderView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"

#include <gtest/gtest.h>

namespace {

InformDetailsDM sampleItem() {
    InformDetailsDM item;
    item.title = QStringLiteral("展会须知");
    item.create_time = QStringLiteral("2019-10-15 09:30:00");
    item.collect_num = QStringLiteral("12");
    item.read_num = QStringLiteral("340");
    return item;
}

// A template because the two headers are passed as their own types. Both get the current header's
// height, and the explicit layout makes the frames readable without a window.
template <class Header> void layOut(Header &header) {
    header.resize(375, ExhRegDetailHeaderView::kHeight);
    header.layoutIfNeeded();
}

// The earlier header differs from the current one only in the separator and the date text.
TEST(ExhRegDetailsView, SeparatorSitsUnderTheDateAndTheDateIsShownUnchanged) {
    ExhRegDetailsView older;
    ExhRegDetailHeaderView current;
    layOut(older);
    layOut(current);

    EXPECT_EQ(older.timeBtn()->title(), QStringLiteral("2018-9-13"));
    // QRect::bottom() is the last row inside the button, so the added 1 reaches the first row
    // below it and 20 is the real gap.
    EXPECT_EQ(older.lineView()->geometry().top(), older.timeBtn()->geometry().bottom() + 1 + 20);
    EXPECT_EQ(current.lineView()->geometry().top(),
              current.lookBtn()->geometry().bottom() + 1 + 15);
    EXPECT_EQ(older.lineView()->geometry().left(), 15);
    EXPECT_EQ(older.lineView()->height(), 1);

    older.setDetailDM(sampleItem());
    current.setDetailDM(sampleItem());
    EXPECT_EQ(older.timeBtn()->title(), QStringLiteral("2019-10-15 09:30:00"));
    EXPECT_EQ(current.timeBtn()->title(), QStringLiteral("2019-10-15"));
    EXPECT_EQ(older.nameLabel()->text(), QStringLiteral("展会须知"));
    EXPECT_EQ(older.collectBtn()->title(), QStringLiteral("12"));
    EXPECT_EQ(older.lookBtn()->title(), QStringLiteral("340"));
}

} // namespace
