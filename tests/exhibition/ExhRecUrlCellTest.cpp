#include "exhibition/ExhRecUrlCell.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/views/Label.h"
#include "support/UiTestSupport.h"

namespace {

// Picture across the row 15 in from each side, the title under it between 30 and 50 in, the
// arrow 30 in from the right on the title's line; a long title stays on one line.
TEST(ExhRecUrlCell, PlacesPictureTitleAndArrow) {
    ui::View root;
    auto *cell = new ExhRecUrlCell(&root);
    cell->resize(375, 220);
    cell->setFollowDM(InformFollowDM{QStringLiteral("1"), QString(500, u'长'), QString(), {}, {}});
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->imgView()->geometry(), QRect(15, 0, 345, 170));
    const QRect title = cell->titleLabel()->geometry();
    EXPECT_EQ(title.left(), 30);
    EXPECT_EQ(title.right(), 375 - 50 - 1);
    EXPECT_EQ(title.top(), 185);
    EXPECT_EQ(cell->titleLabel()->numberOfLines(), 1);
    EXPECT_EQ(cell->enterImg()->geometry().right(), 375 - 30 - 1);
    EXPECT_EQ(cell->enterImg()->geometry().top(), 185);
}

} // namespace
