/*
 * Opens the picker, date and alert popups in a test window, taps their controls and checks what
 * they report before they disappear. The fixture's helpers wait for animations after showing or
 * tapping, so a test acts on a settled popup. Popups are held through QPointer, which turns null
 * when the object is deleted, and the tests wait for that to prove that a closed popup is
 * released. Callbacks append to local lists, so both the values and the number of calls can be
 * checked.
 */
#include "app/components/ComAlertView.h"
#include "app/components/ComDateView.h"
#include "app/components/ComPickerView.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "support/UiTestSupport.h"

using namespace testsupport;

namespace {

class ComPopupsTest : public ScreenTest {
protected:
    void TearDown() override {
        releasePending();
        ScreenTest::TearDown();
    }
    // The ASSERT ends this helper and not the test that called it, so later checks in the test
    // still run after a failed wait.
    template <class T> void present(T *popup) {
        popup->show(window.get());
        ASSERT_TRUE(waitForAnimations());
    }
    void tapAndSettle(QWidget *view) {
        ASSERT_NE(view, nullptr);
        tap(view);
        ASSERT_TRUE(waitForAnimations());
    }
    // The point has to miss the popup's own content. The same tap closes a picker but leaves an
    // alert open.
    void tapOutside() {
        tapAt(window.get(), QPoint(180, 100));
        ASSERT_TRUE(waitForAnimations());
    }
};

// One run of the picker test: the rows offered, the row tapped last and the row number the block
// must receive.
struct PickerCase {
    const char *name;
    QStringList rows;
    int tappedRow; // -1: the wheel is not touched
    qint64 reported;
};

class ComPickerViewTest : public ComPopupsTest, public ::testing::WithParamInterface<PickerCase> {};

// Selecting rows on the wheel calls no block; the single report comes from the confirm button. In
// the "moved" case rows 1 and 2 are tapped in turn and the report is (2, 0). With no rows at all
// the report is still (0, 0), so a handler can't take the row number as proof that a row exists.
TEST_P(ComPickerViewTest, ConfirmHidesAndReportsTheRowLastSelected) {
    const PickerCase c = GetParam();
    // The test never deletes the picker; closing it must do that.
    QPointer<ComPickerView> picker = new ComPickerView;
    QList<std::pair<qint64, qint64>> reports;
    picker->setDataSource(c.rows);
    picker->setBlockDidSelect([&](qint64 row, qint64 col) { reports.append({row, col}); });
    present(picker.data());
    if (c.tappedRow >= 0) {
        tapAndSettle(picker->pickerView()->viewForRow(1, 0));
        tapAndSettle(picker->pickerView()->viewForRow(c.tappedRow, 0));
    }
    tapAndSettle(picker->btnConfirm());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.at(0), std::make_pair(c.reported, qint64(0)));
    EXPECT_TRUE(waitUntil([&] { return !picker; })) << "hidden and released";
}

INSTANTIATE_TEST_SUITE_P(Rows, ComPickerViewTest,
                         ::testing::Values(PickerCase{"untouched", {"a", "b", "c"}, -1, 0},
                                           PickerCase{"empty", {}, -1, 0},
                                           PickerCase{"moved", {"a", "b", "c", "d"}, 2, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ComPopupsTest, PickerClosedByCancelOrOutsideCallsNoBlock) {
    // The first pass closes with the cancel button, the second with a tap outside.
    for (bool outside : {false, true}) {
        QPointer<ComPickerView> picker = new ComPickerView;
        int calls = 0;
        picker->setDataSource({QStringLiteral("一"), QStringLiteral("二")});
        picker->setBlockDidSelect([&](qint64, qint64) { ++calls; });
        present(picker.data());
        // A tap on the wheel itself must not count as a tap outside.
        tapAndSettle(picker->pickerView()); // inside: stays
        ASSERT_TRUE(picker && picker->isShown());
        if (outside)
            tapOutside();
        else
            tapAndSettle(picker->btnCancel());
        EXPECT_TRUE(waitUntil([&] { return !picker; })) << outside;
        EXPECT_EQ(calls, 0) << outside;
    }
}

// The wheel starts on 10 June 2024 with a maximum of 18 June 2024. Column 1 holds months and
// column 2 days, and both are cut off at the maximum: 6 months and 18 days. Tapping the row after
// the selected day moves it from 10 to 11, and confirming reports 11 June.
TEST_F(ComPopupsTest, DateViewOffersNoDateAfterTheMaximumAndReportsTheWheel) {
    QPointer<ComDateView> sheet = new ComDateView;
    const QDateTime today(QDate(2024, 6, 18), QTime(9, 30));
    sheet->setCurrentDate(QDateTime(QDate(2024, 6, 10), QTime(9, 30)));
    sheet->setMaximumDate(today);
    QList<QDateTime> reports;
    sheet->setDatePickerBlock([&](const QDateTime &d) { reports.append(d); });
    present(sheet.data());
    ui::PickerView *wheel = sheet->datePicker()->pickerView();
    EXPECT_EQ(wheel->numberOfRows(1), 6) << "no month after June";
    EXPECT_EQ(wheel->numberOfRows(2), 18) << "no day after the 18th";
    auto *month = qobject_cast<ui::Label *>(wheel->viewForRow(wheel->selectedRow(1), 1));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("6月"));
    renderToPng(window.get(), QStringLiteral("date-picker-zh"));
    tapAndSettle(wheel->viewForRow(wheel->selectedRow(2) + 1, 2));
    tapAndSettle(sheet->btnConfirm());
    ASSERT_EQ(reports.size(), 1);
    // Just the date is compared; the time of day in the report is left unchecked.
    EXPECT_EQ(reports.at(0).date(), QDate(2024, 6, 11));
    EXPECT_TRUE(waitUntil([&] { return !sheet; }));
}

// The button is found by its object name, while index and title are what the handler must receive
// for it.
struct AlertCase {
    const char *name;
    const char *button;
    qint64 index;
    const char *title;
};

class ComAlertViewTest : public ComPopupsTest, public ::testing::WithParamInterface<AlertCase> {};

// The handler must run once, with 0 and the first button title for the left button or 1 and the
// second title for the right one. The earlier tap outside must leave no entry in taps, since the
// final count is one.
TEST_P(ComAlertViewTest, ATappedButtonClosesAndReportsItsIndexAndTitle) {
    QList<std::pair<qint64, QString>> taps;
    QPointer<ui::PopupView> alert = ComAlertView::showWithTitle(
        QStringLiteral("提示"), QStringLiteral("确定删除吗？"), QStringLiteral("取消"),
        QStringLiteral("删除"), [&](qint64 i, const QString &t) {
            taps.append({i, t});
        });
    ASSERT_TRUE(alert);
    ASSERT_TRUE(waitForAnimations());
    tapOutside();
    ASSERT_TRUE(alert && alert->isShown()) << "a tap outside does not close an alert";
    tapAndSettle(findByName(alert, QString::fromUtf8(GetParam().button)));
    ASSERT_EQ(taps.size(), 1);
    EXPECT_EQ(taps.at(0), std::make_pair(GetParam().index, QString::fromUtf8(GetParam().title)));
    EXPECT_TRUE(waitUntil([&] { return !alert; }));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ComAlertViewTest,
                         ::testing::Values(AlertCase{"left", "alertButton0", 0, "取消"},
                                           AlertCase{"right", "alertButton1", 1, "删除"}),
                         [](const auto &info) { return std::string(info.param.name); });

// An empty handler is allowed: the tap has nothing to call and must still close and release the
// alert.
TEST_F(ComPopupsTest, OneButtonAlertWithoutHandlerOnlyCloses) {
    QPointer<ui::PopupView> alert =
        ComAlertView::showWithTitle(QStringLiteral("提示"), QStringLiteral("已保存"),
                                    QStringLiteral("好的"), ComAlertView::Handler());
    ASSERT_TRUE(alert);
    ASSERT_TRUE(waitForAnimations());
    EXPECT_NE(findByText(alert, QStringLiteral("已保存")), nullptr);
    tapAndSettle(findByText(alert, QStringLiteral("好的")));
    EXPECT_TRUE(waitUntil([&] { return !alert; }));
}

} // namespace
