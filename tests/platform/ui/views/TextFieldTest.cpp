/*
 * Checks who owns the views at a text field's two sides, and how the field's questions steer the
 * keyboard focus. The ownership tests follow views as they are set, replaced, moved, taken and
 * deleted, using QPointer to see whether each one still lives and the width of the inner line edit
 * to see whether its room was given back. Replaced views are deleted late, so the tests call
 * releasePending() before they judge that. The editing test taps between two fields in a shown
 * window.
 */
#include "platform/ui/views/TextField.h"
#include "support/UiTestSupport.h"

#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

constexpr int kFieldWidth = 200;
constexpr int kViewWidth = 40;

// One side of the field: its setter, getter and taker.
struct Side {
    const char *name;
    // Pointers to members let one test body run the same steps on both sides.
    void (ui::TextField::*set)(QWidget *);
    QWidget *(ui::TextField::*get)() const;
    QWidget *(ui::TextField::*take)();
};

const Side kSides[] = {
    {"left", &ui::TextField::setLeftView, &ui::TextField::leftView, &ui::TextField::takeLeftView},
    {"right", &ui::TextField::setRightView, &ui::TextField::rightView,
     &ui::TextField::takeRightView},
};

class TextFieldViewsTest : public HomeTest {
protected:
    ui::TextField *makeField(QWidget *parent) {
        auto *field = new ui::TextField(parent);
        field->resize(kFieldWidth, 44);
        return field;
    }
    QWidget *makeView() {
        // The holder is the first parent, so a view that never gets into a field is still deleted
        // with the fixture.
        auto *view = new QWidget(&holder);
        view->resize(kViewWidth, 44);
        return view;
    }
    // The line edit gets what the side views leave: 200 - 40 = 160 with one view, 200 with none.
    int editWidth(ui::TextField *field) const { return field->lineEdit()->width(); }
    QWidget holder;
};

TEST_F(TextFieldViewsTest, TheFieldOwnsItsViewsUntilTheyLeaveIt) {
    for (const Side &side : kSides) {
        SCOPED_TRACE(side.name);
        ui::TextField *field = makeField(&holder);
        ui::TextField *other = makeField(&holder);
        // A QPointer turns null when its widget is deleted, so testing it tells whether the view
        // is alive.
        QPointer<QWidget> a = makeView();
        (field->*side.set)(a);
        (field->*side.set)(a);
        // Setting the same view again must not count as replacing it; a deletion queued by mistake
        // would take effect here.
        releasePending();
        ASSERT_TRUE(a) << "the same view set again is kept";
        EXPECT_EQ((field->*side.get)(), a.data());
        EXPECT_EQ(a->parentWidget(), field);
        EXPECT_TRUE(a->isVisibleTo(field));
        EXPECT_EQ(editWidth(field), kFieldWidth - kViewWidth);

        QPointer<QWidget> b = makeView();
        (field->*side.set)(b);
        releasePending();
        EXPECT_FALSE(a) << "a replaced view was the field's";
        EXPECT_EQ((field->*side.get)(), b.data());

        // Moved to another field, the view is that field's, whatever the first one does next.
        (other->*side.set)(b);
        EXPECT_EQ((field->*side.get)(), nullptr);
        // The first field gets its room back at once, without being told that the view has left.
        EXPECT_EQ(editWidth(field), kFieldWidth);
        (field->*side.set)(nullptr);
        // Clearing the first field must not delete a view that now belongs to the other one.
        releasePending();
        ASSERT_TRUE(b);
        EXPECT_EQ(b->parentWidget(), other);

        // Taken back, it is the caller's, alive and out of the field.
        std::unique_ptr<QWidget> taken((other->*side.take)());
        // The unique_ptr owns the view from here on; a deletion still queued by the field would
        // show up now.
        releasePending();
        EXPECT_EQ(taken.get(), b.data());
        ASSERT_TRUE(b);
        EXPECT_EQ(b->parentWidget(), nullptr);
        EXPECT_EQ((other->*side.get)(), nullptr);
        EXPECT_EQ(editWidth(other), kFieldWidth);
        EXPECT_EQ((other->*side.take)(), nullptr) << "nothing left to take";

        // Deleted by its maker, the view leaves the field's room to the text.
        QPointer<QWidget> c = makeView();
        (field->*side.set)(c);
        EXPECT_EQ(editWidth(field), kFieldWidth - kViewWidth);
        // Deleted directly and not through the field, so the field has to notice by itself; the
        // checks below run without pending work being released first.
        delete c.data();
        EXPECT_EQ((field->*side.get)(), nullptr);
        EXPECT_EQ(editWidth(field), kFieldWidth);
    }
}

TEST_F(TextFieldViewsTest, AViewReplacedFromItsOwnClickIsDeletedAfterwards) {
    ui::TextField *field = makeField(&holder);
    QPointer<QWidget> a = makeView();
    field->setRightView(a);
    // As from a handler of the view's own: the view must outlive the call.
    field->setRightView(nullptr);
    ASSERT_TRUE(a);
    // Out of sight at once, although the deletion itself waits.
    EXPECT_FALSE(a->isVisibleTo(field));
    releasePending();
    EXPECT_FALSE(a);
}

} // namespace

namespace {

TEST(TextFieldEditingTest, ItsQuestionsDecideWhetherEditingStartsAndEnds) {
    QWidget window;
    window.resize(300, 200);
    auto *field = new ui::TextField(&window);
    field->setGeometry(10, 10, 200, 44);
    auto *other = new ui::TextField(&window);
    other->setGeometry(10, 80, 200, 44);
    window.show();
    int began = 0;
    int ended = 0;
    QObject::connect(field, &ui::TextField::editingDidBegin, [&] { ++began; });
    QObject::connect(field, &ui::TextField::editingDidEnd, [&] { ++ended; });

    // The question captures this by reference, so changing it later changes the answer without
    // setting a new question.
    bool mayBegin = false;
    field->setShouldBeginEditing([&](ui::TextField *asked) {
        EXPECT_EQ(asked, field);
        return mayBegin;
    });
    tap(field);
    EXPECT_FALSE(field->lineEdit()->hasFocus()) << "a no keeps the keyboard away";
    EXPECT_EQ(began, 0);

    mayBegin = true;
    tap(field);
    ASSERT_TRUE(field->lineEdit()->hasFocus());
    EXPECT_EQ(began, 1);

    // A no to ending gives the focus back once the move is over.
    field->setShouldEndEditing([](ui::TextField *) { return false; });
    tap(other);
    EXPECT_TRUE(waitUntil([&] { return field->lineEdit()->hasFocus(); }));
    // The focus does leave for a moment, so an end is reported even though the answer was no; how
    // many times is left open.
    EXPECT_GE(ended, 1);

    // An empty function takes the question away, so the next tap may end editing.
    field->setShouldEndEditing({});
    tap(other);
    // Gives a focus that wrongly came back the time to do so before its absence is checked.
    pump(50);
    EXPECT_FALSE(field->lineEdit()->hasFocus());
}

} // namespace
