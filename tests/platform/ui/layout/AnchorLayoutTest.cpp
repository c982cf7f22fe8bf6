/*
 * Lays out real views from constraints and compares the resulting frames with ones worked out by
 * hand. Most tests set constraints on a view and then force a layout pass, because frames are only
 * looked at after one. Others cover views sized by their own text, the window's safe area and a
 * superview that resizes by itself. Expected frames are whole pixels, so halves show how the
 * layout rounds.
 */
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/View.h"
#include "support/UiTestSupport.h"

namespace {

using ui::AnchorLayout;
using ui::ConstraintMaker;

// A 375 x 600 superview with a fixed sibling at (20, 40, 100, 50).
class AnchorLayoutTest : public ::testing::Test {
protected:
    // Both views have the superview as their parent, and the fixture keeps plain pointers that it
    // does not delete.
    AnchorLayoutTest() {
        super.resize(375, 600);
        sibling = new ui::View(&super);
        sibling->setGeometry(20, 40, 100, 50);
        view = new ui::View(&super);
    }
    // All cases in the table go through the same view, so remake must leave nothing of the case
    // before; a leftover constraint would shift the next frame.
    QRect layout(const AnchorLayout::Maker &fn) {
        AnchorLayout::remake(view, fn);
        super.layoutIfNeeded();
        return view->geometry();
    }
    ui::View super;
    ui::View *sibling;
    ui::View *view;
};

TEST_F(AnchorLayoutTest, FramesForTheConstraintKindsInUse) {
    struct Case {
        const char *name;
        AnchorLayout::Maker make;
        QRect expected;
    };
    ui::View *s = sibling;
    ui::View *sup = &super;
    const Case cases[] = {
        {"edges", [&](ConstraintMaker &m) { m.edges().equalTo(sup); }, QRect(0, 0, 375, 600)},
        {"15 in from left and right, 170 high",
         [&](ConstraintMaker &m) {
             // Offsets are added to the coordinate, so moving in from the right takes a negative
             // one: the edges are 15 and 375 - 15 = 360, which makes the width 345.
             m.left().equalTo(sup).offset(15);
             m.right().equalTo(sup).offset(-15);
             m.top().equalTo(sup);
             m.height().equalTo(170);
         },
         QRect(15, 0, 345, 170)},
        {"inset edges", [&](ConstraintMaker &m) { m.edges().equalTo(sup).inset(10); },
         QRect(10, 10, 355, 580)},
        {"below a sibling, centred on it",
         [&](ConstraintMaker &m) {
             // The sibling ends at 40 + 50 = 90, so the top is 105. Its centre is at 20 + 50 = 70,
             // and half of the width 40 to the left of that is x = 50.
             m.top().equalTo(ui::Anchor::bottom(s)).offset(15);
             m.centerX().equalTo(s);
             m.size().equalTo(QSizeF(40, 20));
         },
         QRect(50, 105, 40, 20)},
        {"right of a sibling, centred vertically",
         [&](ConstraintMaker &m) {
             // The sibling's right edge is 20 + 100 = 120, plus 13 is 133. Its vertical centre is
             // 65, so a height of 10 starts at 60.
             m.left().equalTo(ui::Anchor::right(s)).offset(13);
             m.centerY().equalTo(s);
             m.width().equalTo(30);
             m.height().equalTo(10);
         },
         QRect(133, 60, 30, 10)},
        {"width a multiple of the superview",
         [&](ConstraintMaker &m) {
             m.left().top().equalTo(sup);
             // Half of 375 is 187.5, which comes out as 188. The height below is taken from the
             // superview's width, not its height: 375 x 0.6 = 225.
             m.width().equalTo(sup).multipliedBy(0.5);
             m.height().equalTo(ui::Anchor::width(sup)).multipliedBy(0.6);
         },
         QRect(0, 0, 188, 225)},
        {"centred in the superview",
         [&](ConstraintMaker &m) {
             // (375 - 100) / 2 is 137.5 and comes out as 138, while (600 - 60) / 2 is exactly 270.
             m.center().equalTo(sup);
             m.size().equalTo(QSizeF(100, 60));
         },
         QRect(138, 270, 100, 60)},
        {"right edge at most 15 left of the sibling, left pinned",
         [&](ConstraintMaker &m) {
             // These constraints cannot all hold: a width of 200 would end at 205, but the limit
             // is 120 - 15 = 105. The left edge and the limit are kept and the width gives way, to
             // 100.
             m.left().equalTo(sup).offset(5);
             m.top().equalTo(sup);
             m.width().equalTo(200);
             m.height().equalTo(10);
             m.right().lessThanOrEqualTo(ui::Anchor::right(s)).offset(-15);
         },
         QRect(5, 0, 100, 10)},
        {"a stronger constraint wins",
         [&](ConstraintMaker &m) {
             m.left().right().top().equalTo(sup);
             // Left and right already make the width 375, so this one, set below them in priority,
             // is dropped.
             m.width().equalTo(50).priority(999);
             m.height().equalTo(10);
         },
         QRect(0, 0, 375, 10)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(layout(c.make), c.expected) << c.name;
}

TEST_F(AnchorLayoutTest, OnePositionTakesTheIntrinsicSize) {
    auto *label = new ui::Label(&super);
    label->setText(QStringLiteral("猜你喜欢"));
    AnchorLayout::make(label, [&](ConstraintMaker &m) {
        m.left().equalTo(&super).offset(30);
        m.top().equalTo(&super).offset(15);
    });
    super.layoutIfNeeded();
    EXPECT_EQ(label->pos(), QPoint(30, 15));
    EXPECT_EQ(label->size(), label->intrinsicContentSize());
    // Without this the comparison above would also pass for two empty sizes.
    EXPECT_GT(label->width(), 0);
}

// Measured sizes are kept between layout passes; each change that can move the text must
// let the next pass measure again.
TEST_F(AnchorLayoutTest, ALabelIsMeasuredAgainAfterEachChangeToItsText) {
    auto *label = new ui::Label(&super);
    AnchorLayout::make(label, [&](ConstraintMaker &m) {
        m.left().equalTo(&super).offset(30);
        m.top().equalTo(&super).offset(15);
    });
    const auto laidOut = [&] {
        super.layoutIfNeeded();
        return label->size();
    };
    label->setText(QStringLiteral("猜你喜欢"));
    const QSize short_ = laidOut();
    ASSERT_GT(short_.width(), 0);

    label->setText(QStringLiteral("猜你喜欢猜你喜欢"));
    const QSize longer = laidOut();
    EXPECT_GT(longer.width(), short_.width());

    label->setFont(ui::Font::system(34));
    const QSize larger = laidOut();
    EXPECT_GT(larger.height(), longer.height());

    label->setNumberOfLines(0);
    // A third of the width that the text needs on one line, so it cannot fit without wrapping.
    // Asking twice for the same width must give the same size.
    const QSize wrapped = label->intrinsicSizeForWidth(larger.width() / 3);
    EXPECT_GT(wrapped.height(), larger.height()) << "a narrow width wraps onto more lines";
    EXPECT_EQ(label->intrinsicSizeForWidth(larger.width() / 3), wrapped);

    ui::AttributedText attributed;
    // One character at size 12 against the four measured first, so a width kept from the earlier
    // text would fail here.
    attributed.append(QStringLiteral("猜"), ui::Font::system(12));
    label->setAttributedText(attributed);
    EXPECT_LT(laidOut().width(), short_.width());
    EXPECT_EQ(label->size(), label->intrinsicContentSize());
}

TEST_F(AnchorLayoutTest, SafeAreaOfTheWindow) {
    ui::Window window;
    auto *content = new ui::View(&window);
    AnchorLayout::make(content, [&](ConstraintMaker &m) {
        m.left().right().equalTo(&window);
        m.top().equalTo(ui::Anchor::inSafeArea(&window, ui::Attribute::Top));
        m.bottom().equalTo(ui::Anchor::inSafeArea(&window, ui::Attribute::Bottom));
    });
    window.layoutIfNeeded();
    EXPECT_EQ(content->geometry(),
              QRect(0, ui::Screen::kStatusBarHeight, 375,
                    812 - ui::Screen::kStatusBarHeight - ui::Screen::kHomeIndicatorHeight));
}

TEST_F(AnchorLayoutTest, FollowsTheSuperviewWhenItResizes) {
    layout([&](ConstraintMaker &m) { m.edges().equalTo(&super).inset(15); });
    // Shown first because Qt holds back the resize event of a hidden widget. No layout is forced
    // after the resize, so the new size itself must bring one about: 200 - 30 = 170 and 100 - 30 =
    // 70.
    super.show();
    super.resize(200, 100);
    EXPECT_EQ(view->geometry(), QRect(15, 15, 170, 70));
}

} // namespace
