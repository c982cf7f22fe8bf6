#include "home/HomeServiceDetailCell.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/View.h"
#include "support/UiTestSupport.h"

#include <QFontMetrics>

using namespace testsupport;

namespace {

TEST(HomeServiceDetailCellTest, PictureUnderAVeilPanelOverlappingItTitleAndLine) {
    HomeServiceDetailCell cell;
    cell.resize(375, HomeServiceDetailCell::kRowHeight);
    InformDetailsDM detail;
    detail.title = QStringLiteral("广交会展馆周边酒店预订与接送机服务，提供全天候中英文客服支持");
    cell.setDetailDM(detail);
    cell.show();
    cell.layoutIfNeeded();

    struct Case {
        const char *name;
        QWidget *view;
        QRect frame;
    } const cases[] = {
        {"picture", cell.imgView(), {0, 0, 375, 200}},
        {"veil", cell.maskView(), {0, 0, 375, 200}},
        {"panel", cell.bgView(), {0, 191, 375, 280 - 191}},
        {"line", cell.lineView(), {15, 280 - 20 - 1, 345, 1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.view->geometry(), c.frame) << c.name;
    // A long title stays on one line between the 20-point margins.
    ui::Label *name = cell.nameLabel();
    EXPECT_EQ(name->text(), detail.title);
    EXPECT_EQ(name->geometry().left(), 20);
    EXPECT_EQ(name->geometry().right() + 1, 355);
    EXPECT_EQ(name->geometry().top(), 215);
    EXPECT_LE(name->height(), QFontMetrics(name->font()).height() + 2);
    // The panel lies over the picture; the title over the panel.
    EXPECT_LT(cell.children().indexOf(cell.maskView()), cell.children().indexOf(cell.bgView()));
    EXPECT_LT(cell.children().indexOf(cell.bgView()), cell.children().indexOf(name));
    // The declared buttons are never placed.
    for (ui::Button *b : {cell.timeBtn(), cell.collectBtn(), cell.lookBtn(), cell.returnBtn()})
        EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(cell.timeBtn()->title(), QStringLiteral("2018-9-13"));

    // A record without a picture leaves the area empty under the veil.
    cell.setDetailDM(InformDetailsDM{});
    EXPECT_TRUE(cell.imgView()->image().isNull());
    EXPECT_TRUE(name->text().isEmpty());
}

} // namespace
