/*
 * Drives a number stepper through taps, typed text and its setters, and compares the value it
 * holds, the text it shows and the values it reports. The fixture puts a stepper in a window and
 * gathers each reported value in a list. Tests that change the value as preparation clear that
 * list before the step they are about. Typed text runs through a table of cases, in decimal and in
 * whole-number mode.
 */
#include "kit/widgets/QZNumberCountView.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/TextField.h"
#include "support/UiTestSupport.h"

#include <QLineEdit>

using namespace testsupport;

namespace {

class QZNumberCountViewTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        stepper = new QZNumberCountView(window.get());
        stepper->setGeometry(20, 200, 150, 30);
        stepper->show();
        // Set last, so `reported` holds nothing from the stepper's own making and showing.
        stepper->setChangeBlock([this](double v) { reported.append(v); });
    }
    QString shown() { return stepper->tfNumber()->text(); }
    // Setting the text from code does not end an edit, so the signal is sent by hand, as if the
    // user had left the field.
    void type(const QString &text) {
        stepper->tfNumber()->setText(text);
        Q_EMIT stepper->tfNumber()->editingDidEnd();
    }
    QZNumberCountView *stepper = nullptr;
    QList<double> reported;
};

// The start value 1 is also the minimum, yet minus stays enabled. Its tap ends at 1 again, which
// is no change, so nothing is reported.
TEST_F(QZNumberCountViewTest, StartsAtOneWithBothButtonsOnAndMinusDoesNothingThere) {
    EXPECT_EQ(shown(), QStringLiteral("1"));
    EXPECT_TRUE(stepper->btnMinus()->isEnabled());
    EXPECT_TRUE(stepper->btnPlus()->isEnabled());
    tap(stepper->btnMinus());
    EXPECT_EQ(stepper->resultNum(), 1);
    EXPECT_TRUE(reported.isEmpty());
    tap(stepper->btnPlus());
    EXPECT_EQ(shown(), QStringLiteral("2"));
    EXPECT_EQ(reported, QList<double>{2});
    EXPECT_TRUE(stepper->btnMinus()->isEnabled());
    EXPECT_TRUE(stepper->btnPlus()->isEnabled());
}

TEST_F(QZNumberCountViewTest, TheMaximumDisablesPlusAndATypedValueAboveItTakesIt) {
    stepper->setResultNum(99);
    tap(stepper->btnPlus());
    EXPECT_EQ(stepper->resultNum(), 100);
    EXPECT_FALSE(stepper->btnPlus()->isEnabled());
    EXPECT_EQ(stepper->btnPlus()->borderColor(), QColor(208, 208, 208));
    tap(stepper->btnPlus());
    EXPECT_EQ(stepper->resultNum(), 100) << "a disabled button does nothing";
    stepper->setResultNum(50);
    reported.clear();
    // 150 is cut to the maximum before it is reported, so the block gets a single 100 and never
    // sees 150.
    type(QStringLiteral("150"));
    EXPECT_EQ(shown(), QStringLiteral("100"));
    EXPECT_EQ(reported, QList<double>{100});
}

// `name` becomes part of the test's name, where gtest takes no spaces or punctuation. `value` is
// compared in single precision.
struct TypedCase {
    const char *name;
    bool decimal;
    const char *typed;
    const char *shown;
    double value;
    bool reported;
};

class QZNumberCountTypingTest : public QZNumberCountViewTest,
                                public ::testing::WithParamInterface<TypedCase> {};

TEST_P(QZNumberCountTypingTest, TypedTextBecomesTheValueOrIsDiscarded) {
    const TypedCase c = GetParam();
    stepper->setFloatEnable(c.decimal);
    // Each case starts from 3, so a shown "3" without a report means the text was dropped or gave
    // the same number.
    stepper->setResultNum(3);
    reported.clear();
    type(QString::fromUtf8(c.typed));
    EXPECT_EQ(shown(), QString::fromUtf8(c.shown));
    EXPECT_FLOAT_EQ(float(stepper->resultNum()), float(c.value));
    EXPECT_EQ(!reported.isEmpty(), c.reported);
}

// Decimal mode drops "2.35" and "abc" and keeps 3, but an empty text or a lone sign ends at the
// minimum 1. Whole mode reads leading digits: "12abc" gives 12, "abc" has none and ends at 1, and
// "03" equals the 3 held, so the text is tidied without a report.
INSTANTIATE_TEST_SUITE_P(
    Texts, QZNumberCountTypingTest,
    ::testing::Values(TypedCase{"decimalTooManyPlaces", true, "2.35", "3", 3, false},
                      TypedCase{"decimalFits", true, "2.5", "2.5", 2.5, true},
                      TypedCase{"decimalNotANumber", true, "abc", "3", 3, false},
                      TypedCase{"decimalEmptiedRisesToMin", true, "", "1", 1, true},
                      TypedCase{"decimalLoneSignRisesToMin", true, "-", "1", 1, true},
                      TypedCase{"wholeLeadingDigits", false, "12abc", "12", 12, true},
                      TypedCase{"wholeNotANumberRisesToMin", false, "abc", "1", 1, true},
                      TypedCase{"wholeSameValue", false, "03", "3", 3, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(QZNumberCountViewTest, DecimalStepsInFloatsAndTheSameValueIsNoChange) {
    stepper->setFloatEnable(true);
    EXPECT_EQ(stepper->tfNumber()->keyboardType(), ui::TextField::KeyboardType::Decimal);
    stepper->setUnitNum(0.1);
    tap(stepper->btnPlus());
    EXPECT_EQ(shown(), QStringLiteral("1.1"));
    reported.clear();
    // As a double this is about 1.10000002, not 1.1. A comparison in double would see a change and
    // report it.
    stepper->setResultNum(double(1.1f)); // equal as single-precision floats
    EXPECT_TRUE(reported.isEmpty());
}

// Lowering the maximum to 10 leaves 50 in place with plus enabled. The next tap asks for 51, which
// is cut to 10, and that change disables plus.
TEST_F(QZNumberCountViewTest, BoundsTakeEffectAtTheNextChange) {
    stepper->setResultNum(50);
    stepper->setMaxNum(10);
    EXPECT_EQ(stepper->resultNum(), 50);
    EXPECT_TRUE(stepper->btnPlus()->isEnabled());
    tap(stepper->btnPlus());
    EXPECT_EQ(stepper->resultNum(), 10);
    EXPECT_FALSE(stepper->btnPlus()->isEnabled());
    stepper->setAutoEnableCal(false);
    stepper->setResultNum(1);
    EXPECT_TRUE(stepper->btnMinus()->isEnabled()) << "no auto disabling";
}

// A start of 0 is raised to the minimum 1. Unlike on a fresh stepper, minus is disabled at 1
// afterwards.
TEST_F(QZNumberCountViewTest, AStartBelowTheMinimumShowsTheMinimumHeld) {
    stepper->setResultNum(5);
    stepper->setStartNum(0);
    EXPECT_EQ(stepper->resultNum(), 1);
    EXPECT_EQ(shown(), QStringLiteral("1"));
    EXPECT_FALSE(stepper->btnMinus()->isEnabled());
}

} // namespace
