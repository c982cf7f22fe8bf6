/*
 * Checks the settings table, whose rows are described by shared item objects grouped in sections.
 * A test fills items, hands them over with setData and then reads the cells, which are reused and
 * filled anew from the items. Text and switch state must therefore live in the items, and views
 * lent to a row must outlast the cells that show them. Other tests cover taps, heights, geometry,
 * custom cells, partial reloads, scroll delegates and a rendered sample page.
 */
#include "kit/ui/QZTableView.h"
#include "kit/ui/QZTableArrowItem.h"
#include "kit/ui/QZTableCustomItem.h"
#include "kit/ui/QZTableLabelItem.h"
#include "kit/ui/QZTableSwitchItem.h"
#include "kit/ui/QZTableTextFieldItem.h"
#include "kit/ui/QZTableViewCell.h"
#include "kit/ui/QZTableViewDelegate.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/screens/NavigationBar.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/Switch.h"
#include "platform/ui/views/TextField.h"
#include "platform/ui/views/View.h"
#include "support/UiTestSupport.h"

#include <limits>

using namespace testsupport;
using ui::IndexPath;

namespace {

// A screen that holds the settings table over its whole view.
class TableScreen : public ui::ViewController {
public:
    // Null until the view has loaded, because viewDidLoad creates the table.
    QZTableView *table = nullptr;

protected:
    void viewDidLoad() override {
        table = new QZTableView(view());
        table->setGeometry(view()->rect());
        table->show();
    }
};

// Takes the items by value and moves them in. The heights default to 0, which the tests use for a
// section without a gap.
std::shared_ptr<QZTableSection> section(QList<std::shared_ptr<QZTableCellItem>> items,
                                        qreal headerHeight = 0, qreal footerHeight = 0) {
    auto s = std::make_shared<QZTableSection>();
    s->cellItems = std::move(items);
    s->headerHeight = headerHeight;
    s->footerHeight = footerHeight;
    return s;
}

class QZTableViewTest : public ScreenTest {
protected:
    // In a navigation controller (true) or as the window's root (false).
    QZTableView *makeTable(bool inNavigation = true) {
        // Each call builds a new screen. Without navigation the nav member keeps its earlier
        // value, so tests read it only in the navigation case.
        screen = new TableScreen;
        if (inNavigation) {
            nav = new ui::NavigationController(screen);
            window->setRootViewController(nav);
        } else {
            window->setRootViewController(screen);
        }
        waitForAnimations();
        // The view can change size between loading and being shown in the window, so the table is
        // fitted again once things have settled.
        screen->table->setGeometry(screen->view()->rect());
        return screen->table;
    }
    // Gives null both for a row that has no cell at the moment and for a cell of another class.
    // Tests rely on both meanings.
    QZTableViewCell *cellAt(int section, int row) {
        return qobject_cast<QZTableViewCell *>(screen->table->cellForRow({section, row}));
    }
    TableScreen *screen = nullptr;
    ui::NavigationController *nav = nullptr;
    QStringList journal;
};

TEST_F(QZTableViewTest, ATapRunsTheBlockThenPushesTheTargetTitledWithTheRow) {
    // In a navigation controller the click block runs before the target is made. Without one there
    // is nowhere to push, so the target block is not called and only "click" is noted.
    struct Case {
        bool inNavigation;
        QStringList journal;
    } cases[] = {{true, {"click", "make"}}, {false, {"click"}}};
    for (const Case &c : cases) {
        journal.clear();
        QZTableView *table = makeTable(c.inNavigation);
        auto item = QZTableArrowItem::tableItemWithTitle(QStringLiteral("关于我们"));
        item->cellClick = [this] { journal << "click"; };
        // Does not keep the controller alive. If nobody took it over after the push, the pointer
        // would be null in the checks below.
        QPointer<ui::ViewController> made;
        item->targetVC = [this, &made] {
            journal << "make";
            made = new ui::ViewController;
            return made.data();
        };
        table->setData({section({item})});
        tap(cellAt(0, 0));
        ASSERT_TRUE(waitForAnimations());
        EXPECT_EQ(journal, c.journal) << "in navigation " << c.inNavigation;
        if (c.inNavigation) {
            EXPECT_EQ(table->navigationController(), nav);
            ASSERT_TRUE(made);
            EXPECT_EQ(nav->topViewController(), made.data());
            // The target block sets no title, so this one can only come from the row.
            EXPECT_EQ(made->title(), QStringLiteral("关于我们"));
        } else {
            EXPECT_FALSE(table->navigationController());
        }
        EXPECT_FALSE(table->indexPathForSelectedRow()) << "the row is deselected";
    }
}

TEST_F(QZTableViewTest, HeaderAndFooterHeightsWithNoGapAboveTheFirstSection) {
    QZTableView *table = makeTable();
    auto a = QZTableCellItem::tableItemWithTitle(QStringLiteral("甲"));
    auto b = QZTableCellItem::tableItemWithTitle(QStringLiteral("乙"));
    auto c = QZTableCellItem::tableItemWithTitle(QStringLiteral("丙"));
    b->cellHeight = 60;
    // The first section asks for no header, the second for a footer of 8 and the third for a
    // header of 12.
    table->setData({section({a}), section({b}, 0, 8), section({c}, 12, 0)});
    // For the first section a height of 0 becomes a tiny positive number, too small to move a row.
    // The second section's header, also 0, stays exactly 0.
    EXPECT_GT(table->rectForHeader(0).height(), 0);
    EXPECT_LT(table->rectForHeader(0).height(), 1e-300);
    EXPECT_DOUBLE_EQ(table->rectForHeader(1).height(), 0);
    EXPECT_DOUBLE_EQ(table->rectForFooter(1).height(), 8);
    EXPECT_DOUBLE_EQ(table->rectForHeader(2).height(), 12);
    EXPECT_NEAR(table->rectForRow({0, 0}).top(), 0, 1e-9);
    // Two rows of 44 and 60, the footer of 8 and the header of 12 put the last row at 124.
    EXPECT_NEAR(table->rectForRow({2, 0}).top(), 44 + 60 + 8 + 12, 1e-9);
}

TEST_F(QZTableViewTest, AReusedCellShowsOnlyItsNewRowsIconAndViews) {
    QZTableView *table = makeTable();
    QList<std::shared_ptr<QZTableCellItem>> items;
    auto *custom = new ui::View(table);
    custom->setObjectName(QStringLiteral("customView"));
    // Four kinds of row take turns, so a cell that is reused while scrolling often changes kind
    // and must drop the icon, arrow, switch or label of its former row.
    for (int i = 0; i < 60; ++i) {
        const QString title = QStringLiteral("行%1").arg(i);
        switch (i % 4) {
        case 0: {
            auto arrow = QZTableArrowItem::tableItemWithTitle(title, QStringLiteral("all_enter"));
            arrow->imgArrow = ui::Image::named(QStringLiteral("all_enter"));
            arrow->cfgDetail.text = QStringLiteral("详情");
            items << arrow;
            break;
        }
        case 1: {
            auto sw = QZTableSwitchItem::tableItemWithTitle(title);
            // Switch rows alternate: row 1 is on, row 5 off, row 9 on. A state left over from
            // another row would show up.
            sw->on = i % 8 == 1;
            items << sw;
            break;
        }
        case 2: {
            auto label = QZTableLabelItem::tableItemWithTitle(title);
            label->cfgLabel.text = QStringLiteral("值");
            items << label;
            break;
        }
        default:
            items << QZTableCellItem::tableItemWithTitle(title);
        }
    }
    table->setData({section(items)});
    // A missing picture fails here instead of looking like a wrong icon in some row.
    ASSERT_FALSE(ui::Image::named(QStringLiteral("all_enter")).isNull());
    // The step is no multiple of the row height of 44: offsets 97 and 194 lie 9 and 18 into a row,
    // so the cells at the edges change with varying cuts.
    for (qreal y = 0; y <= table->maximumContentOffset().y(); y += 97) {
        table->setContentOffset(QPointF(0, y));
        for (ui::TableViewCell *c : table->visibleCells()) {
            auto *cell = static_cast<QZTableViewCell *>(c);
            // The row is taken from the cell's present place in the table, and everything expected
            // below is worked out from that number.
            const int row = table->indexPathForCell(cell)->row;
            SCOPED_TRACE(row);
            EXPECT_EQ(cell->textLabel()->text(), QStringLiteral("行%1").arg(row));
            EXPECT_EQ(cell->imageView()->image().isNull(), row % 4 != 0) << "icon";
            EXPECT_EQ(cell->detailTextLabel()->text(),
                      row % 4 == 0 ? QStringLiteral("详情") : QString());
            const bool arrow = row % 4 == 0, sw = row % 4 == 1, label = row % 4 == 2;
            EXPECT_EQ(cell->accessoryView() == cell->imgvArrow(), arrow);
            EXPECT_EQ(cell->imgvArrow()->isVisible(), arrow);
            EXPECT_EQ(cell->rightSwitch()->isVisible(), sw);
            // The state of a hidden switch does not matter, so it is compared in switch rows
            // alone.
            if (sw) {
                EXPECT_EQ(cell->rightSwitch()->isOn(), row % 8 == 1);
            }
            EXPECT_EQ(cell->labText()->isVisible(), label);
        }
    }
}

TEST_F(QZTableViewTest, TextAndSwitchStateLiveInTheItems) {
    QZTableView *table = makeTable();
    auto field = QZTableTextFieldItem::tableItemWithTitle(QStringLiteral("昵称"));
    field->cfgPlaceholder.text = QStringLiteral("请输入昵称");
    QStringList seen;
    // Notes the new text and, after the bar, what the item holds at that moment, which makes the
    // order of block and store visible.
    field->textChanged = [&](const QString &text) {
        seen << text + u'|' + field->cfgTextField.text;
    };
    auto sw = QZTableSwitchItem::tableItemWithTitle(QStringLiteral("推送"));
    QList<bool> flips;
    sw->switchClick = [&](bool on) { flips << on; };
    QList<std::shared_ptr<QZTableCellItem>> items{field, sw};
    // Adds enough rows that the first two can leave the screen and their cells can be given to
    // others.
    for (int i = 0; i < 40; ++i)
        items << QZTableCellItem::tableItemWithTitle(QStringLiteral("其他%1").arg(i));
    table->setData({section(items)});

    typeInto(cellAt(0, 0)->textField(), QStringLiteral("ab"));
    // Typing "a" reports "a" while the item is still empty; typing "b" reports "ab" while it holds
    // "a". The item is updated after each call and ends at "ab".
    EXPECT_EQ(seen, (QStringList{"a|", "ab|a"})) << "the block sees the old text in the item";
    EXPECT_EQ(field->cfgTextField.text, QStringLiteral("ab"));
    tap(cellAt(0, 1)->rightSwitch());
    // The block gets the new state, and the item holds it too.
    EXPECT_EQ(flips, (QList<bool>{true}));
    EXPECT_TRUE(sw->isOn());

    drag(window.get(), QPoint(100, 700), QPoint(100, 100));
    ASSERT_TRUE(waitForAnimations());
    EXPECT_FALSE(cellAt(0, 0)) << "scrolled out of sight";
    // Coming back to the top fills the cells from the items again, so text and switch state show
    // whether the items kept them.
    table->setContentOffset(QPointF(0, 0));
    EXPECT_EQ(cellAt(0, 0)->textField()->text(), QStringLiteral("ab"));
    EXPECT_TRUE(cellAt(0, 1)->rightSwitch()->isOn());
    // Filling a field from its item must not count as typing, or each scroll would call the block
    // again.
    EXPECT_EQ(seen.size(), 2) << "redisplay reports no edit";
}

TEST_F(QZTableViewTest, ValueAreaAndSeparatorGeometry) {
    QZTableView *table = makeTable();
    auto label = QZTableLabelItem::tableItemWithTitle(QStringLiteral("手机号"));
    label->cfgLabel.text = QStringLiteral("138****0000");
    auto hidden = QZTableCellItem::tableItemWithTitle(QStringLiteral("无线"));
    hidden->cfgSeparator.hidden = true;
    auto inset = QZTableCellItem::tableItemWithTitle(QStringLiteral("缩进"));
    inset->cfgSeparator.edgeInsets = QMarginsF(15, 0, 0, 0);
    table->setData({section({label, hidden, inset})});

    QZTableViewCell *cell = cellAt(0, 0);
    const QRect title = cell->textLabel()->geometry();
    const QRect value = cell->labText()->geometry();
    // QRect's right() is the last pixel inside, so 1 is added to get the edge. A title ending at
    // pixel 74 has its edge at 75, and the value starts at 90.
    EXPECT_EQ(value.left(), title.right() + 1 + 15);
    // The value area ends 15 short of the cell's right edge, using the same correction by 1.
    EXPECT_EQ(value.right() + 1, cell->width() - 15);
    EXPECT_EQ(cell->labText()->text(), QStringLiteral("138****0000"));
    EXPECT_FALSE(cellAt(0, 1)->vSeparator()->isVisible());
    EXPECT_EQ(cellAt(0, 2)->vSeparator()->geometry().left(), 15);
    // Rows are 44 high and counted from 0, so 43 is the last pixel line: the separator lies at the
    // very bottom.
    EXPECT_EQ(cellAt(0, 2)->vSeparator()->geometry().bottom(), 43);
}

// Differs from its base by type alone. It has no Q_OBJECT macro, which qobject_cast needs, so the
// test recognises it with dynamic_cast.
class OwnCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
};

// Adds nothing; it is there to be a custom item whose type is not exactly QZTableCustomItem.
class DerivedCustomItem : public QZTableCustomItem {};

TEST_F(QZTableViewTest, OnlyAnExactCustomItemGetsItsOwnCellClass) {
    QZTableView *table = makeTable();
    int customised = 0;
    auto own = QZTableCustomItem::tableItemWithTitle(QStringLiteral("自定义"));
    own->isCustom = true;
    own->identifier = QStringLiteral("OwnCell");
    own->cellClass = [](QWidget *parent) { return new OwnCell(parent); };
    own->cellCustom = [&](ui::TableViewCell *) { ++customised; };
    auto derived = std::make_shared<DerivedCustomItem>();
    derived->isCustom = true;
    // Uses the same identifier and custom flag as the other item, so what sets the two rows apart
    // is the item's type, and this row must get the generic cell.
    derived->identifier = QStringLiteral("OwnCell");
    derived->customView = new ui::Label(table);
    table->setData({section({own, derived})});
    EXPECT_TRUE(dynamic_cast<OwnCell *>(table->cellForRow({0, 0})));
    // The custom block ran once, for the row with its own cell class.
    EXPECT_EQ(customised, 1);
    QZTableViewCell *generic = cellAt(0, 1);
    ASSERT_TRUE(generic);
    // In a generic cell the item's view is moved into the content view and fills the value area.
    EXPECT_EQ(derived->customView->parentWidget(), generic->contentView());
    EXPECT_EQ(derived->customView->geometry(), generic->valueArea());
}

TEST_F(QZTableViewTest, ReloadWithSectionAndItem) {
    QZTableView *table = makeTable();
    auto a = QZTableLabelItem::tableItemWithTitle(QStringLiteral("语言"));
    auto b = QZTableLabelItem::tableItemWithTitle(QStringLiteral("缓存"));
    auto s0 = section({a, b});
    table->setData({s0});
    QPointer<ui::TableViewCell> keep = table->cellForRow({0, 0});
    // Changing an item does not touch the screen by itself. The labels stay empty until a reload
    // reaches their row, which is how the steps below tell what was reloaded.
    a->cfgLabel.text = QStringLiteral("English");
    b->cfgLabel.text = QStringLiteral("12 MB");
    table->reloadDataWithSection(nullptr, a);
    EXPECT_TRUE(cellAt(0, 0)->labText()->text().isEmpty()) << "no section: nothing";
    // The item is in the table, but the section given with it is not, and that is enough to do
    // nothing.
    table->reloadDataWithSection(section({}), a);
    EXPECT_TRUE(cellAt(0, 0)->labText()->text().isEmpty()) << "a section not in the table";
    table->reloadDataWithSection(s0, b);
    EXPECT_EQ(cellAt(0, 1)->labText()->text(), QStringLiteral("12 MB"));
    EXPECT_TRUE(cellAt(0, 0)->labText()->text().isEmpty()) << "only the given row";
    // Without an item the whole section is reloaded, so the first row shows its new text at last.
    table->reloadDataWithSection(s0);
    EXPECT_EQ(cellAt(0, 0)->labText()->text(), QStringLiteral("English"));
}

// Where each row's view is: in the cell that shows the row, or back with the screen.
TEST_F(QZTableViewTest, ARowsViewsBelongToTheScreenNotToTheCellsShowingThem) {
    QZTableView *table = makeTable();
    QWidget *home = screen->view();
    // Makes a hidden child of the screen's view and returns a guarded pointer, so the test can
    // tell a view that was moved from one that was deleted.
    auto makeView = [home](const char *name) {
        auto *v = new ui::View(home);
        v->setObjectName(QString::fromLatin1(name));
        v->resize(60, 40);
        v->hide();
        return QPointer<QWidget>(v);
    };
    QPointer<QWidget> button = makeView("getCode"), eye = makeView("eye"),
                      custom = makeView("custom");
    auto phone = QZTableTextFieldItem::tableItemWithTitle(QStringLiteral("手机号"));
    auto code = QZTableTextFieldItem::tableItemWithTitle(QStringLiteral("验证码"));
    code->rightView = button;
    code->rightViewMode = QZTableTextFieldItem::ViewMode::Always;
    auto password = QZTableTextFieldItem::tableItemWithTitle(QStringLiteral("密码"));
    password->leftView = eye;
    password->leftViewMode = QZTableTextFieldItem::ViewMode::Always;
    auto avatar = QZTableCustomItem::tableItemWithTitle(QStringLiteral("头像"));
    avatar->customView = custom;
    auto plain = QZTableArrowItem::tableItemWithTitle(QStringLiteral("关于"));
    // The positions in this list are the row numbers used in the table of expectations below.
    const QList<std::shared_ptr<QZTableCellItem>> rows{phone, code, password, avatar, plain};
    // Holds the address of the QPointer, not its value, so a view that is replaced later is seen
    // by the same checks. The holder function names the widget that must be the parent: the text
    // field for side views, the content view for a custom view.
    struct Expect {
        int row;
        QPointer<QWidget> *view;
        QWidget *(*holder)(QZTableViewCell *);
    } const placed[] = {
        {1, &button, [](QZTableViewCell *c) -> QWidget * { return c->textField(); }},
        {2, &eye, [](QZTableViewCell *c) -> QWidget * { return c->textField(); }},
        {3, &custom, [](QZTableViewCell *c) -> QWidget * { return c->contentView(); }},
    };
    // An ASSERT in here leaves the lambda alone; the test goes on with its next step.
    auto check = [&](const char *step) {
        SCOPED_TRACE(step);
        for (const Expect &e : placed) {
            SCOPED_TRACE(e.row);
            ASSERT_TRUE(*e.view) << "the row's view is alive";
            EXPECT_EQ((*e.view)->parentWidget(), e.holder(cellAt(0, e.row)));
            EXPECT_TRUE((*e.view)->isVisible());
        }
        EXPECT_EQ(cellAt(0, 1)->textField()->rightView(), button.data());
        EXPECT_EQ(cellAt(0, 2)->textField()->leftView(), eye.data());
        // These rows have no side views, so anything found here was left by another row that used
        // the cell before.
        for (int row : {0, 3, 4}) {
            SCOPED_TRACE(row);
            EXPECT_EQ(cellAt(0, row)->textField()->rightView(), nullptr);
            EXPECT_EQ(cellAt(0, row)->textField()->leftView(), nullptr);
        }
    };
    table->setData({section(rows)});
    check("first display");
    // Reloads hand the cells out anew: to rows without views (every cell then drops what it
    // showed) or in another order (the views change cells).
    using Rows = QList<std::shared_ptr<QZTableCellItem>>;
    // The same item may stand in several rows at once, as phone does here.
    const Rows noViews{phone, phone, plain, phone, phone};
    const Rows reversed{plain, avatar, password, code, phone};
    for (const Rows &order : {noViews, reversed, rows}) {
        // The other order is shown first and the real one put back, followed by one more reload,
        // so the views are taken out of cells and placed again several times.
        table->setData({section(order)});
        table->setData({section(rows)});
        table->reloadData();
        // Runs pending deletions before the check, so a view that went down with a discarded cell
        // shows as null there.
        releasePending();
        check("after reloads");
    }
    // A view the screen deletes leaves its row empty.
    delete eye.data();
    table->reloadData();
    releasePending();
    EXPECT_EQ(cellAt(0, 2)->textField()->leftView(), nullptr);
    eye = makeView("eye");
    // The item is given the new view explicitly; the expectations follow by themselves because
    // they point at the variable.
    password->leftView = eye;
    table->reloadData();
    check("a new view for the row");
    // The table and its cells go; the views stay with the screen that made them.
    table->deleteLater();
    releasePending();
    // With the cells gone, each view is back under the screen's view and hidden again, as it was
    // made.
    for (const Expect &e : placed) {
        SCOPED_TRACE(e.row);
        ASSERT_TRUE(*e.view);
        EXPECT_EQ((*e.view)->parentWidget(), home);
        EXPECT_FALSE((*e.view)->isVisible());
    }
    // The whole screen goes while a cell shows a row's view: the view goes along with it.
    auto *again = new QZTableView(home);
    again->setGeometry(home->rect());
    again->setData({section(rows)});
    auto *shown = qobject_cast<QZTableViewCell *>(again->cellForRow({0, 1}));
    ASSERT_TRUE(shown);
    // Makes sure the view really sits inside a cell at this point, otherwise the check after the
    // window's end would prove less.
    ASSERT_EQ(button->parentWidget(), shown->textField());
    // Takes the screen, its view and the table with it, so the raw pointers to them must not be
    // used from here on.
    window.reset();
    releasePending();
    EXPECT_FALSE(button);
}

// fieldFocusedThen starts as true, so a callback that never comes cannot pass for one that found
// editing ended.
class DragProbe : public QZTableViewDelegate {
public:
    int willDrag = 0;
    bool fieldFocusedThen = true;
    ui::TextField *field = nullptr;
    void scrollViewWillBeginDragging(ui::ScrollView *) override {
        ++willDrag;
        fieldFocusedThen = field && field->isEditing();
    }
};

TEST_F(QZTableViewTest, StartingADragEndsEditingBeforeTheDelegateHearsIt) {
    QZTableView *table = makeTable();
    auto field = QZTableTextFieldItem::tableItemWithTitle(QStringLiteral("密码"));
    field->secureTextEntry = true;
    QList<std::shared_ptr<QZTableCellItem>> items{field};
    for (int i = 0; i < 30; ++i)
        items << QZTableCellItem::tableItemWithTitle(QString::number(i));
    table->setData({section(items)});
    DragProbe probe;
    probe.field = cellAt(0, 0)->textField();
    // Set after the cell exists, because the probe needs the cell's text field to look at.
    table->setDelegatePK(&probe);
    typeInto(probe.field, QStringLiteral("x"));
    ASSERT_TRUE(probe.field->isEditing());
    drag(window.get(), QPoint(100, 500), QPoint(100, 300));
    EXPECT_EQ(probe.willDrag, 1);
    // The value was recorded inside the callback, so editing had already ended when the delegate
    // was told of the drag.
    EXPECT_FALSE(probe.fieldFocusedThen);
    // The probe lives on the stack and is no QObject whose end Qt could report, while the table
    // lives on until the fixture is torn down. The pointer has to be cleared by hand.
    table->setDelegatePK(nullptr);
}

// A delegate that is a QObject and goes away before the table hears no more scrolling.
TEST_F(QZTableViewTest, ADelegateThatWentAwayHearsNoScrolling) {
    // Counts into a variable of the test, so the number can still be read after the probe is gone.
    struct ObjectProbe : QObject, QZTableViewDelegate {
        int *heard = nullptr;
        void scrollViewDidScroll(ui::ScrollView *) override { ++*heard; }
    };
    QZTableView *table = makeTable();
    QList<std::shared_ptr<QZTableCellItem>> items;
    for (int i = 0; i < 30; ++i)
        items << QZTableCellItem::tableItemWithTitle(QString::number(i));
    table->setData({section(items)});
    int heard = 0;
    auto probe = std::make_unique<ObjectProbe>();
    probe->heard = &heard;
    table->setDelegatePK(probe.get());
    table->setContentOffset(QPointF(0, 60));
    // Proves that scrolling reaches the delegate at all; without this the unchanged count at the
    // end would mean nothing.
    ASSERT_GT(heard, 0);
    const int before = heard;
    probe.reset();
    EXPECT_EQ(table->delegatePK(), nullptr);
    // Moves to an offset other than 60, so the table really scrolls and would call a delegate it
    // still had.
    table->setContentOffset(QPointF(0, 120));
    EXPECT_EQ(heard, before);
}

TEST_F(QZTableViewTest, ScreenshotOfAGroupedSettingsTable) {
    QZTableView *table = makeTable();
    nav->navigationBar();
    screen->setTitle(QStringLiteral("设置"));
    // Builds a row with an arrow, an optional detail text and a separator that starts 15 from the
    // left.
    auto arrow = [](const QString &title, const QString &detail = {}) {
        auto item = QZTableArrowItem::tableItemWithTitle(title);
        item->imgArrow = ui::Image::named(QStringLiteral("all_enter"));
        item->cfgDetail.text = detail;
        item->cfgSeparator.edgeInsets = QMarginsF(15, 0, 0, 0);
        return item;
    };
    auto push = QZTableSwitchItem::tableItemWithTitle(QStringLiteral("消息推送"));
    push->on = true;
    push->onTintColor = QColor(77, 184, 158);
    auto language = QZTableLabelItem::tableItemWithTitle(QStringLiteral("语言"));
    language->cfgLabel.text = QStringLiteral("简体中文");
    // Three groups of 3, 3 and 2 rows, with gaps of 10 above the second and third.
    table->setData(
        {section({arrow(QStringLiteral("个人资料")), arrow(QStringLiteral("修改密码")),
                  arrow(QStringLiteral("更换手机号"), QStringLiteral("138****0000"))}),
         section({push, language, arrow(QStringLiteral("清除缓存"), QStringLiteral("12.5MB"))}, 10),
         section({arrow(QStringLiteral("意见反馈")), arrow(QStringLiteral("关于我们"))}, 10)});
    table->layoutIfNeeded();
    renderToPng(window.get(), QStringLiteral("settings-table"));
    // Every row's title and detail, the switch and the arrows show whole under the bar.
    for (const char *text : {"个人资料", "修改密码", "更换手机号", "138****0000", "消息推送",
                             "语言", "简体中文", "清除缓存", "12.5MB", "意见反馈", "关于我们"}) {
        SCOPED_TRACE(text);
        QWidget *shown = findByText(table, QString::fromUtf8(text));
        // The search covers the table alone, so the screen's title in the bar cannot be taken for
        // a row.
        ASSERT_TRUE(shown);
        EXPECT_EQ(notShownWhole(shown), "");
        // Compared in window coordinates: a row that starts above the bar's lower edge would be
        // hidden behind it.
        EXPECT_GE(shown->mapTo(window.get(), QPoint()).y(), nav->navigationBar()->height());
    }
    EXPECT_EQ(notShownWhole(cellAt(1, 0)->rightSwitch()), "");
    EXPECT_TRUE(cellAt(1, 0)->rightSwitch()->isOn());
    // The last row of the last group stands for the arrows, found by object name inside its cell.
    EXPECT_EQ(notShownWhole(findByName(cellAt(2, 1), QStringLiteral("imgvArrow"))), "");
    // Goes over the whole window, so it also covers the title in the bar, which the loop leaves
    // out.
    EXPECT_EQ(clippedTexts(window.get()), QStringList());
}

} // namespace
