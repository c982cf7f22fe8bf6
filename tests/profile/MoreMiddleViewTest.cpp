/*
 * Drives a strip of shortcut buttons laid over the app's top screen, then a table cell on its own.
 * The strip tests build the view through strip(), fire its buttons, wait for the animations and
 * read two records: the navigation stack, which grows when a screen opens, and presented, which
 * grows with a login request. The cell test uses no fixture.
 */
#include "MoreCollectionTest.h"

#include "platform/ui/images/ImageView.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/views/Label.h"
#include "profile/favourites/MoreArticleCollectionController.h"
#include "profile/favourites/MoreExhCollectionController.h"
#include "profile/favourites/MoreMiddleView.h"
#include "profile/favourites/MoreTableCell.h"
#include "profile/favourites/MoreTranCollectionController.h"

using namespace testsupport;

namespace {

class MoreMiddleViewTest : public MoreCollectionTest {
protected:
    // The width of 375 feeds the button size checked below: 187 is left for three buttons, and
    // integer division gives 62 with the remainder dropped. layoutIfNeeded() applies the layout at
    // once, so sizes can be read on return.
    MoreMiddleView *strip() {
        auto *view = new MoreMiddleView(nav->topViewController()->view());
        view->setGeometry(0, 100, 375, 120);
        view->show();
        view->layoutIfNeeded();
        return view;
    }
};

TEST_F(MoreMiddleViewTest, SignedOutAShortcutAsksForTheLoginAndOpensNothing) {
    MoreMiddleView *view = strip();
    EXPECT_EQ(view->collectLabel()->text(), QStringLiteral("我的收藏"));
    for (ui::Button *button : {view->exhibitionBtn(), view->translationBtn(), view->articleBtn()})
        view->actionBtn(button);
    waitForAnimations();
    EXPECT_EQ(presented.size(), 3);
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_F(MoreMiddleViewTest, SignedInEachShortcutOpensItsScreen) {
    signIn();
    struct Case {
        const char *name;
        // A pointer to a getter, so the table can be written before the view exists.
        ui::Button *(MoreMiddleView::*button)() const;
        int tag;
        // The lambdas return the cast pointer, which becomes a bool here: null, and so false, if
        // the top screen is of another class.
        std::function<bool(ui::ViewController *)> opened;
    };
    const Case cases[] = {
        {"exhibitions", &MoreMiddleView::exhibitionBtn, 1001,
         [](ui::ViewController *vc) { return qobject_cast<MoreExhCollectionController *>(vc); }},
        {"translations", &MoreMiddleView::translationBtn, 1002,
         [](ui::ViewController *vc) { return qobject_cast<MoreTranCollectionController *>(vc); }},
        {"articles", &MoreMiddleView::articleBtn, 1003,
         [](ui::ViewController *vc) {
             return qobject_cast<MoreArticleCollectionController *>(vc);
         }},
    };
    MoreMiddleView *view = strip();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ui::Button *button = (view->*c.button)();
        EXPECT_EQ(button->tag(), c.tag);
        // The three buttons share the room right of the caption.
        EXPECT_EQ(button->width(), (375 - 30 - 78 - 80) / 3);
        tap(button);
        waitForAnimations();
        EXPECT_TRUE(c.opened(nav->topViewController()));
        // Without this the stack would keep growing and the size of 1 checked at the end would
        // fail.
        nav->popToRootViewController(false);
        waitForAnimations();
    }
    // Any other tag does nothing.
    ui::Button *other = view->title(QStringLiteral("x"), QString());
    // One past the highest tag in the table.
    other->setTag(1004);
    view->actionBtn(other);
    waitForAnimations();
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_TRUE(presented.isEmpty());
}

TEST(MoreTableCellTest, TheItemIsKeptAndShowsNothing) {
    MoreTableCell cell;
    cell.labTitle()->setText(QStringLiteral("我的收藏"));
    // The label is given a text beforehand, so a setItem() that wrote "row" into it would be
    // noticed.
    cell.setItem(QStringLiteral("row"));
    EXPECT_EQ(cell.item().toString(), QStringLiteral("row"));
    EXPECT_EQ(cell.labTitle()->text(), QStringLiteral("我的收藏"));
    EXPECT_TRUE(cell.imgvIcon()->image().isNull());
}

} // namespace
