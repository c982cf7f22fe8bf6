/*
 * Shows alerts and action sheets through AlertExtension in a real window, taps their buttons by
 * title or index, and checks what the handler receives. The fixture's record handler appends each
 * call to taps, so a test sees the index, the title and the number of calls. After a tap the alert
 * must be gone, leaving the screen it was shown over on top.
 */
#include "kit/ui/AlertExtension.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/QZNavigationController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/TextField.h"
#include "support/UiTestSupport.h"

using namespace testsupport;

namespace {

class AlertExtensionTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Gives the window a screen from which alerts can be presented.
        window->setRootViewController(new QZNavigationController(new ui::ViewController));
    }
    // Returns after the closing animation, so callers can check at once that the alert has gone. A
    // missing title ends only this helper, not the test.
    void tapTitle(const QString &title) {
        QWidget *b = findByText(window.get(), title);
        ASSERT_NE(b, nullptr) << title.toStdString();
        tap(b);
        ASSERT_TRUE(waitForAnimations());
    }
    QList<std::pair<int, QString>> taps;
    // Captures the fixture, so it writes to the taps of the running test. Appending makes a
    // handler that is called twice show up as a size of 2.
    AlertExtension::Handler record = [this](int i, const QString &t) { taps.append({i, t}); };
};

TEST_F(AlertExtensionTest, TappedButtonGivesItsIndexAndTitle) {
    AlertExtension::showWithStyle(
        AlertExtension::Style::ActionSheet, {}, {},
        {QStringLiteral("拍照"), QStringLiteral("相册"), QStringLiteral("取消")}, {0, 0, 1},
        record);
    ASSERT_TRUE(waitForAnimations());
    QWidget *first = findByText(window.get(), QStringLiteral("拍照"));
    ASSERT_NE(first, nullptr);
    // Without a title or message the first button must start at the very top of its parent.
    EXPECT_EQ(first->y(), 0) << "a sheet without title or message has no empty band above";
    tapTitle(QStringLiteral("相册"));
    ASSERT_EQ(taps.size(), 1);
    // The index is the position in the list of titles: the second of three gives 1.
    EXPECT_EQ(taps.at(0), std::make_pair(1, QStringLiteral("相册")));
    EXPECT_EQ(window->topLevelViewController(), window->rootViewController()) << "closed";
}

TEST_F(AlertExtensionTest, OnlyARightTitleIsIndexZero) {
    // The empty left title yields no button, so the right one moves up to index 0 instead of
    // keeping 1.
    ui::AlertController *alert = AlertExtension::showWithTitle(
        QStringLiteral("提示"), QStringLiteral("m"), QString(), QStringLiteral("确定"), record);
    ASSERT_EQ(alert->actions().size(), 1);
    ASSERT_TRUE(waitForAnimations());
    tapTitle(QStringLiteral("确定"));
    ASSERT_EQ(taps.size(), 1);
    EXPECT_EQ(taps.at(0).first, 0);
}

TEST_F(AlertExtensionTest, FewerStylesThanTitlesLeavesTheRestDefault) {
    // One style for three titles: 2 makes the first destructive, and the two without an entry fall
    // back to the default.
    ui::AlertController *alert = AlertExtension::showWithStyle(
        AlertExtension::Style::Alert, QStringLiteral("t"), {},
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, {2}, record);
    const auto actions = alert->actions();
    EXPECT_EQ(actions.at(0).style, ui::AlertAction::Style::Destructive);
    EXPECT_EQ(actions.at(1).style, ui::AlertAction::Style::Default);
    EXPECT_EQ(actions.at(2).style, ui::AlertAction::Style::Default);
}

TEST_F(AlertExtensionTest, AlertShowsOverAPresentedScreenAndInputIsReadable) {
    auto *modal = new ui::ViewController;
    // Presented without animation, so the modal is already on top when the alert looks for a
    // screen to appear over.
    window->rootViewController()->presentViewController(new QZNavigationController(modal), false);
    // A QPointer turns null if the field is deleted, so the check below also shows that the field
    // is still alive.
    QPointer<ui::TextField> field;
    ui::AlertController *alert = AlertExtension::showInputWithTitle(
        QStringLiteral("名称"), {}, {QStringLiteral("取消"), QStringLiteral("好")}, {1}, record,
        [&](ui::TextField *f) { field = f; });
    ASSERT_TRUE(waitForAnimations());
    EXPECT_EQ(modal->presentedViewController(), alert);
    ASSERT_TRUE(field);
    typeInto(field, QStringLiteral("abc"));
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
    tapTitle(QStringLiteral("好"));
    ASSERT_EQ(taps.size(), 1);
    EXPECT_EQ(taps.at(0), std::make_pair(1, QStringLiteral("好")));
    // Closing the alert removes just the alert; the modal beneath it stays.
    EXPECT_EQ(ApplicationExtension::topViewController(), modal);
}

} // namespace

// A title or message of any length scrolls inside the box: every button stays inside the window,
// shown whole, and takes its tap.
TEST_F(AlertExtensionTest, LongTextScrollsAndTheButtonsStayOnScreen) {
    // One run of digits without a space, so the text can wrap only by breaking inside it.
    const QString digits(5000, u'8');
    const struct {
        const char *what;
        AlertExtension::Style style;
        QString title;
        QString message;
        QStringList buttons;
        QList<int> styles;
        bool field;
    } cases[] = {
        {"alert-title",
         AlertExtension::Style::Alert,
         digits,
         {},
         {"取消", "拨打电话"},
         {1, 0},
         false},
        {"alert-message", AlertExtension::Style::Alert, "提示", digits, {"确定"}, {0}, false},
        {"alert-field", AlertExtension::Style::Alert, "提示", digits, {"取消", "好"}, {1, 0}, true},
        {"sheet",
         AlertExtension::Style::ActionSheet,
         digits,
         digits,
         {"拨打电话", "传真", "关闭"},
         {2, 2, 1},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each round expects exactly one call, so the calls of the round before are dropped.
        taps.clear();
        // The field flag picks the function; the input variant takes no style and is given an
        // empty field callback here.
        ui::AlertController *alert =
            c.field ? AlertExtension::showInputWithTitle(c.title, c.message, c.buttons, c.styles,
                                                         record, {})
                    : AlertExtension::showWithStyle(c.style, c.title, c.message, c.buttons,
                                                    c.styles, record);
        ASSERT_TRUE(waitForAnimations());
        renderToPng(window.get(), QStringLiteral("long-") + QLatin1String(c.what));
        for (int i = 0; i < c.buttons.size(); ++i)
            EXPECT_EQ(notShownWhole(alert->buttonForAction(i)), QString()) << i;
        // The cast is unchecked and relies on this name belonging to a scroll view. A null result
        // stays null and is caught on the next line.
        auto *text = static_cast<ui::ScrollView *>(findByName(window.get(), "alertText"));
        ASSERT_NE(text, nullptr);
        // Text that fits would not scroll, and the drag below would then prove nothing.
        EXPECT_GT(text->contentSize().height(), text->height());
        // Drags upwards from 5 above the bottom edge to 5 below the top, in window coordinates
        // because the window receives the events.
        drag(window.get(), text->mapTo(window.get(), QPoint(text->width() / 2, text->height() - 5)),
             text->mapTo(window.get(), QPoint(text->width() / 2, 5)));
        EXPECT_GT(text->contentOffset().y(), 0) << "the text scrolls";
        const int last = int(c.buttons.size()) - 1;
        // Tapped after the scroll, so the buttons must still react once the text has moved. With a
        // single button the last index is 0.
        tap(alert->buttonForAction(last));
        ASSERT_TRUE(waitForAnimations());
        ASSERT_EQ(taps.size(), 1);
        EXPECT_EQ(taps.at(0).first, last);
        // The alert must be gone before the next round shows its own.
        EXPECT_EQ(window->topLevelViewController(), window->rootViewController()) << "closed";
    }
}
