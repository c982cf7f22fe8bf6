/*
 * Drives picker wheels, date pickers and radio buttons inside a test window and checks the state
 * they report. The picker cases share one delegate that supplies the rows and also logs user
 * selections, so a case can tell a gesture from a change made in code. The date picker cases read
 * the row counts of the inner wheel to learn which dates are on offer. Taps and drags start
 * animations, so those cases wait before they read the result.
 */
#include "platform/ui/pickers/PickerView.h"
#include "platform/ui/pickers/DatePicker.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/RadioButton.h"
#include "support/UiTestSupport.h"

using namespace testsupport;

namespace {

// Column c has rows[c] rows titled "c-r"; records every user selection.
class Rows : public ui::PickerViewDelegate {
public:
    QList<int> rows{30, 3};
    QList<std::pair<int, int>> selected;
    int numberOfComponents(ui::PickerView *) override { return int(rows.size()); }
    // value() gives 0 for a column outside the list instead of asserting.
    int numberOfRows(ui::PickerView *, int c) override { return rows.value(c); }
    QString titleForRow(ui::PickerView *, int r, int c) override {
        return QStringLiteral("%1-%2").arg(c).arg(r);
    }
    // The pair holds the row first, while the title puts the column first: row 1 of column 0 is
    // logged as (1, 0) but titled "0-1".
    void didSelectRow(ui::PickerView *, int r, int c) override { selected.append({r, c}); }
};

class PickerViewTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        picker = new ui::PickerView(window.get());
        picker->setGeometry(0, 400, 375, 180);
        picker->show();
        picker->setDelegate(&rows);
    }
    void TearDown() override {
        // rows belongs to this class and is destroyed before anything the base class holds, so the
        // picker has to let go of it here.
        picker->setDelegate(nullptr);
        ScreenTest::TearDown();
    }
    // An empty string means that the row has no view or that its view is not a Label.
    QString title(int row, int c) const {
        auto *label = qobject_cast<ui::Label *>(picker->viewForRow(row, c));
        return label ? label->text() : QString();
    }
    Rows rows;
    ui::PickerView *picker = nullptr;
};

TEST_F(PickerViewTest, ShowsOnlyTheRowsInSight) {
    EXPECT_EQ(picker->selectedRow(0), 0);
    EXPECT_EQ(title(0, 0), QStringLiteral("0-0"));
    EXPECT_NE(picker->viewForRow(2, 0), nullptr);
    EXPECT_EQ(picker->viewForRow(10, 0), nullptr) << "far rows have no view";
    picker->selectRow(20, 0, false);
    EXPECT_EQ(title(20, 0), QStringLiteral("0-20"));
    EXPECT_EQ(picker->viewForRow(0, 0), nullptr);
    EXPECT_TRUE(rows.selected.isEmpty()) << "a selection in code tells no one";
}

TEST_F(PickerViewTest, TappingARowBelowTheMiddleSelectsIt) {
    QWidget *row = picker->viewForRow(1, 1);
    ASSERT_NE(row, nullptr);
    tap(row);
    ASSERT_TRUE(waitForAnimations());
    EXPECT_EQ(picker->selectedRow(1), 1);
    EXPECT_EQ(picker->selectedRow(0), 0);
    ASSERT_EQ(rows.selected.size(), 1);
    EXPECT_EQ(rows.selected.at(0), std::make_pair(1, 1));
}

TEST_F(PickerViewTest, DraggingSnapsToTheNearestRow) {
    // The picker is 180 high, so y 90 is its middle, where the selected row lies.
    const QPoint middle = picker->mapTo(window.get(), QPoint(40, 90));
    drag(window.get(), middle, middle - QPoint(0, 85)); // a little more than two rows
    ASSERT_TRUE(waitForAnimations());
    EXPECT_EQ(picker->selectedRow(0), 2);
    ASSERT_EQ(rows.selected.size(), 1);
    EXPECT_EQ(rows.selected.at(0), std::make_pair(2, 0));
    drag(window.get(), middle, middle + QPoint(0, 300)); // past the top
    ASSERT_TRUE(waitForAnimations());
    EXPECT_EQ(picker->selectedRow(0), 0);
}

TEST_F(PickerViewTest, ReloadKeepsOrClampsTheSelection) {
    picker->selectRow(2, 1, false);
    // Row 2 was the last of three; with two rows left the reload moves the selection to row 1.
    rows.rows[1] = 2;
    picker->reloadComponent(1);
    EXPECT_EQ(picker->selectedRow(1), 1);
    rows.rows[1] = 0;
    picker->reloadComponent(1);
    // With no rows left the selection is -1, not 0.
    EXPECT_EQ(picker->selectedRow(1), -1);
    EXPECT_EQ(picker->viewForRow(0, 1), nullptr);
    picker->selectRow(5, 1, false); // out of range: ignored
    EXPECT_EQ(picker->selectedRow(1), -1);
}

class DatePickerTest : public ScreenTest {};

TEST_F(DatePickerTest, AMaximumOffersNoLaterRow) {
    ui::DatePicker picker(window.get());
    picker.setGeometry(0, 400, 375, 180);
    picker.setLocale(QLocale(QLocale::Chinese, QLocale::China));
    const QDateTime max(QDate(2024, 5, 20), QTime(12, 0));
    // The date is set before the maximum, so it is setMaximumDate that has to pull 2030 back to
    // May 2024.
    picker.setDate(QDateTime(QDate(2030, 1, 1), QTime(8, 0)));
    picker.setMaximumDate(max);
    EXPECT_EQ(picker.date(), max) << "clamped";
    ui::PickerView *wheel = picker.pickerView();
    ASSERT_EQ(wheel->numberOfComponents(), 3);
    EXPECT_EQ(wheel->numberOfRows(0), 2024 - 1900 + 1);
    // The selected year is the maximum's own, so the months stop at May and the days at the 20th.
    EXPECT_EQ(wheel->numberOfRows(1), 5);
    EXPECT_EQ(wheel->numberOfRows(2), 20);
    auto *label = qobject_cast<ui::Label *>(wheel->viewForRow(wheel->selectedRow(1), 1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("5月"));

    picker.setDate(QDateTime(QDate(2023, 3, 31), QTime(8, 0)));
    EXPECT_EQ(wheel->numberOfRows(1), 12) << "earlier years offer every month";
    EXPECT_EQ(wheel->numberOfRows(2), 31);
}

TEST_F(DatePickerTest, MovingTheMonthKeepsTheDayInTheMonth) {
    ui::DatePicker picker(window.get());
    picker.setGeometry(0, 400, 375, 180);
    picker.show();
    picker.setDate(QDateTime(QDate(2023, 1, 31), QTime(8, 0)));
    // Stays invalid until the signal fires, so the date check below also proves that it was sent.
    QDateTime reported;
    QObject::connect(&picker, &ui::DatePicker::valueChanged,
                     [&](const QDateTime &d) { reported = d; });
    ui::PickerView *wheel = picker.pickerView();
    tap(wheel->viewForRow(1, 1)); // February
    ASSERT_TRUE(waitForAnimations());
    // 2023 is no leap year: 31 January moved to February becomes the 28th, and the day column
    // shrinks with it.
    EXPECT_EQ(reported.date(), QDate(2023, 2, 28));
    EXPECT_EQ(picker.date().date(), QDate(2023, 2, 28));
    EXPECT_EQ(wheel->numberOfRows(2), 28);
}

class RadioButtonTest : public ScreenTest {};

TEST_F(RadioButtonTest, OneButtonOfTheGroupIsCheckedAtATime) {
    auto *head = new ui::RadioButton(window.get());
    auto *second = new ui::RadioButton(window.get());
    auto *third = new ui::RadioButton(window.get());
    head->setGroupButtons({second, third});
    for (auto *b : {head, second, third}) {
        b->setTitle(QStringLiteral("x"));
        // The place in the group sets y to 100, 140 and 180, so the buttons, 30 high, do not
        // overlap and each can be tapped.
        b->setGeometry(0, 100 + 40 * int(head->group().indexOf(b)), 100, 30);
        b->show();
    }
    EXPECT_EQ(third->group(), (QList<ui::RadioButton *>{head, second, third}));
    head->setChecked(true);
    tap(third);
    EXPECT_TRUE(third->isChecked());
    EXPECT_FALSE(head->isChecked());
    EXPECT_EQ(second->checkedButton(), third);
    tap(third);
    EXPECT_TRUE(third->isChecked()) << "a second tap keeps it checked";
}

} // namespace
