/*
 * Reads the toolkit's views through QAccessible, as a screen reader would, and checks their roles,
 * names, states and actions. The fixture installs a translation lookup and image names before the
 * window appears, then gives each test an empty root view to fill. Tests build a view, fetch its
 * interface with accessible(), and either read it or act on it with press(), after which the view
 * itself must have changed. A table of kinds covers the single controls, and the later tests take
 * the composite views such as lists, bars, alerts and maps.
 */
#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"
#include "platform/ui/map/MapAnnotation.h"
#include "platform/ui/map/MapAnnotationView.h"
#include "platform/ui/map/MapView.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/overlays/Hud.h"
#include "platform/ui/paging/CarouselView.h"
#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/screens/NavigationBar.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/TabBar.h"
#include "platform/ui/screens/TabBarItem.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/RadioButton.h"
#include "platform/ui/views/Switch.h"
#include "platform/ui/views/TextField.h"
#include "platform/ui/views/TextView.h"
#include "support/UiTestSupport.h"

#include <QAccessible>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

QAccessibleInterface *accessible(QObject *object) {
    return QAccessible::queryAccessibleInterface(object);
}

// A missing interface gives an empty name, so a comparison fails instead of crashing.
QString nameOf(QAccessibleInterface *iface) {
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Requires the press action to be offered before using it, so pressing something disabled fails
// here. An ASSERT in a helper leaves just the helper, and the calling test carries on. Events are
// processed afterwards so that work the press has posted is done before the caller looks.
void press(QAccessibleInterface *iface) {
    ASSERT_TRUE(iface && iface->actionInterface());
    ASSERT_TRUE(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

// Whether the interface is found walking down from the window's, as a screen reader does.
bool reachable(QAccessibleInterface *from, QAccessibleInterface *target, int depth = 0) {
    if (from == target)
        return true;
    // The depth limit ends the walk even if the tree should contain a loop.
    if (!from || depth > 30)
        return false;
    for (int i = 0; i < from->childCount(); ++i) {
        QAccessibleInterface *child = from->child(i);
        // Both directions have to agree: a child that names another parent is not followed, since
        // a reader moving up from it would end somewhere else.
        if (child && child->parent() == from && reachable(child, target, depth + 1))
            return true;
    }
    return false;
}

class AccessibilityTest : public ScreenTest {
protected:
    // The lookup returns the key itself when the table has no entry, so with an empty table names
    // appear in Chinese. It reads the fixture's table at the time of the call, which lets a test
    // change the language by changing the table.
    void SetUp() override {
        // Before the window shows: Qt keeps the interface it makes for a view the first time.
        ui::Accessibility::install([this](const QString &key) { return table.value(key, key); });
        // The picture name leads to a key, not to the final text: "all_return" gives "返回", which
        // the lookup above may turn into "Back".
        ui::Accessibility::setImageNames({{QStringLiteral("all_return"), QStringLiteral("返回")}});
        ScreenTest::SetUp();
        root = new ui::View(window.get());
        root->setGeometry(window->rect());
        root->show();
    }
    void TearDown() override {
        // The lookup from SetUp holds a pointer to this fixture, so it has to be replaced before
        // the fixture goes away.
        ui::Accessibility::install([](const QString &key) { return key; });
        ui::Accessibility::setImageNames({});
        ScreenTest::TearDown();
    }

    // Creates a view under root, which owns it, and shows it at once, because Qt keeps a child
    // hidden when it is added to a parent that is already visible.
    template <typename T> T *add(const QRect &frame) {
        auto *view = new T(root);
        view->setGeometry(frame);
        view->show();
        return view;
    }

    // Translations by key for the installed lookup; empty unless a test fills it.
    QHash<QString, QString> table;
    ui::View *root = nullptr;
};

// One view of each kind: what a screen reader is told of it.
struct KindCase {
    const char *kind;
    // Returns the widget whose interface is examined, which may sit inside the view that was
    // built: the line edit of a text field, or the switch in its row.
    std::function<QWidget *(ui::View *root)> make;
    QAccessible::Role role;
    // The name expected after translation, with "返回" mapped to "Back" by the test that walks the
    // table.
    QString name;
    std::function<bool(const QAccessible::State &)> state;
};

// For kinds whose state is not part of the check.
bool anyState(const QAccessible::State &) {
    return true;
}

// The cases are built during static initialization, before a QApplication exists, so each holds a
// function that makes its widget later, when the test runs.
const KindCase kKinds[] = {
    {"label",
     [](ui::View *root) {
         auto *label = new ui::Label(root);
         // The line break in the text is expected as a single space in the name.
         label->setText(QStringLiteral("演出\n门票"));
         return label;
     },
     QAccessible::StaticText, QStringLiteral("演出 门票"), anyState},
    {"button with a title",
     [](ui::View *root) {
         auto *button = new ui::Button(root);
         button->setTitle(QStringLiteral("登录"));
         return button;
     },
     QAccessible::Button, QStringLiteral("登录"),
     [](const QAccessible::State &s) { return !s.disabled && !s.selected; }},
    {"disabled, selected button",
     [](ui::View *root) {
         auto *button = new ui::Button(root);
         button->setTitle(QStringLiteral("获取验证码"));
         // Being selected and being disabled are set together to show that neither state hides the
         // other.
         button->setSelected(true);
         button->setEnabled(false);
         return button;
     },
     QAccessible::Button, QStringLiteral("获取验证码"),
     [](const QAccessible::State &s) { return s.disabled && s.selected; }},
    {"icon button named by the screen",
     [](ui::View *root) {
         auto *button = new ui::Button(root);
         button->setAccessibleName(QStringLiteral("搜索"));
         return button;
     },
     QAccessible::Button, QStringLiteral("搜索"), anyState},
    {"icon button named by what its picture stands for",
     [](ui::View *root) {
         auto *button = new ui::Button(root);
         // The button has no title and no accessible name, so its name comes from the picture:
         // "all_return" to "返回" to "Back".
         button->setImage(ui::Image::named(QStringLiteral("all_return")));
         return button;
     },
     QAccessible::Button, QStringLiteral("Back"), anyState},
    {"bare button laid over a tile, named by the texts under it",
     [](ui::View *root) {
         auto *tile = new ui::View(root);
         tile->setGeometry(0, 300, 375, 100);
         auto *caption = new ui::Label(tile);
         caption->setText(QStringLiteral("在线翻译"));
         caption->setGeometry(10, 60, 100, 20);
         auto *elsewhere = new ui::Label(tile);
         elsewhere->setText(QStringLiteral("热力图"));
         elsewhere->setGeometry(200, 60, 100, 20);
         // The button spans x 0 to 150 and y 0 to 100. The caption at x 10 to 110, y 60 to 80 lies
         // under it and names it; the other label starts at x 200 and must be left out.
         auto *mask = new ui::Button(tile);
         mask->setGeometry(0, 0, 150, 100);
         return mask;
     },
     QAccessible::Button, QStringLiteral("在线翻译"), anyState},
    {"switch, named by its row",
     [](ui::View *root) {
         auto *row = new ui::View(root);
         row->setGeometry(0, 300, 375, 44);
         auto *label = new ui::Label(row);
         label->setText(QStringLiteral("消息推送"));
         label->setGeometry(15, 0, 200, 44);
         // The switch carries no text of its own; the label beside it in the same row supplies the
         // name.
         auto *control = new ui::Switch(row);
         control->setGeometry(300, 6, 51, 31);
         control->setOn(true);
         return control;
     },
     QAccessible::CheckBox, QStringLiteral("消息推送"),
     [](const QAccessible::State &s) { return s.checkable && s.checked; }},
    {"radio button",
     [](ui::View *root) {
         auto *radio = new ui::RadioButton(root);
         radio->setTitle(QStringLiteral("男"));
         radio->setChecked(true);
         return radio;
     },
     QAccessible::RadioButton, QStringLiteral("男"),
     [](const QAccessible::State &s) { return s.checkable && s.checked; }},
    {"text field",
     [](ui::View *root) {
         auto *field = new ui::TextField(root);
         // The placeholder is the name even though the field has text; what was typed must not
         // take its place.
         field->setPlaceholder(QStringLiteral("请输入手机号"));
         field->setText(QStringLiteral("13800000000"));
         return field->lineEdit();
     },
     QAccessible::EditableText, QStringLiteral("请输入手机号"),
     [](const QAccessible::State &s) { return s.editable && !s.passwordEdit && !s.multiLine; }},
    {"secure text field",
     [](ui::View *root) {
         auto *field = new ui::TextField(root);
         field->setPlaceholder(QStringLiteral("请输入密码"));
         // Secure entry has to show up as the passwordEdit state, which tells a reader not to
         // speak the characters.
         field->setSecureTextEntry(true);
         return field->lineEdit();
     },
     QAccessible::EditableText, QStringLiteral("请输入密码"),
     [](const QAccessible::State &s) { return s.editable && s.passwordEdit; }},
    {"text view",
     [](ui::View *root) {
         auto *view = new ui::TextView(root);
         view->setPlaceholder(QStringLiteral("请输入您的意见"));
         return view->editor();
     },
     QAccessible::EditableText, QStringLiteral("请输入您的意见"),
     [](const QAccessible::State &s) { return s.editable && s.multiLine; }},
    {"image the screen names",
     [](ui::View *root) {
         auto *image = new ui::ImageView(root);
         image->setAccessibleName(QStringLiteral("头像"));
         return image;
     },
     QAccessible::Graphic, QStringLiteral("头像"), anyState},
    {"tappable view, named by its texts in reading order",
     [](ui::View *root) {
         auto *view = new ui::View(root);
         view->setTapHandler([] {});
         // The labels are added out of order on purpose. Reading order goes by position, row by
         // row and then from the left: y 10 holds "演出" at x 10 and "酒店" at x 100, and "美食" at y 50
         // comes last.
         for (const auto &[text, frame] :
              {std::pair{QStringLiteral("美食"), QRect(10, 50, 80, 20)},
               std::pair{QStringLiteral("酒店"), QRect(100, 10, 80, 20)},
               std::pair{QStringLiteral("演出"), QRect(10, 10, 80, 20)}}) {
             auto *label = new ui::Label(view);
             label->setText(text);
             label->setGeometry(frame);
         }
         return view;
     },
     QAccessible::Button, QStringLiteral("演出, 酒店, 美食"), anyState},
};

TEST_F(AccessibilityTest, EachKindHasItsRoleNameAndState) {
    table = {{QStringLiteral("返回"), QStringLiteral("Back")}};
    for (const KindCase &c : kKinds) {
        SCOPED_TRACE(c.kind);
        QWidget *view = c.make(root);
        // Widgets directly under root get a common frame here, while nested ones keep the geometry
        // that their name may depend on, such as the mask over its tile.
        if (view->parentWidget() == root)
            view->setGeometry(10, 100, 200, 60);
        // Everything from the widget up to root is shown, as a hidden parent would keep the widget
        // out of the tree and fail the reachable check.
        for (QWidget *at = view; at != root; at = at->parentWidget())
            at->show();
        QCoreApplication::processEvents();
        QAccessibleInterface *iface = accessible(view);
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_EQ(nameOf(iface), c.name);
        EXPECT_TRUE(c.state(iface->state()));
        EXPECT_TRUE(reachable(accessible(window.get()), iface));
        // Clears root for the next kind, so that no leftover text can lend it a name. A nested
        // widget goes together with its parent, which works for widgets at most one level below
        // root; a deeper case would leave its outer view behind.
        delete (view->parentWidget() == root ? view : view->parentWidget());
    }
}

TEST_F(AccessibilityTest, ADecorativeImageAndHiddenViewsStaySilent) {
    auto *image = add<ui::ImageView>(QRect(0, 0, 40, 40));
    // An image nobody has named keeps its role but has an empty name, which is what marks it as
    // decoration.
    EXPECT_EQ(accessible(image)->role(), QAccessible::Graphic);
    EXPECT_TRUE(nameOf(accessible(image)).isEmpty());

    auto *hidden = add<ui::Label>(QRect(0, 50, 100, 20));
    hidden->setText(QStringLiteral("看不见"));
    hidden->hide();
    EXPECT_FALSE(reachable(accessible(window.get()), accessible(hidden)));
    // A hidden child has no index under its parent either, so child lists and index lookups agree.
    EXPECT_LT(accessible(root)->indexOfChild(accessible(hidden)), 0);
}

TEST_F(AccessibilityTest, APressDoesWhatATapDoes) {
    int clicks = 0;
    auto *button = add<ui::Button>(QRect(10, 100, 100, 44));
    button->setTitle(QStringLiteral("提交"));
    QObject::connect(button, &ui::Button::clicked, [&] { ++clicks; });
    press(accessible(button));
    EXPECT_EQ(clicks, 1);

    button->setEnabled(false);
    // The names are read directly because press() would fail the test when the action is missing,
    // and here it has to be missing.
    EXPECT_FALSE(accessible(button)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    int taps = 0;
    auto *view = add<ui::View>(QRect(10, 200, 100, 44));
    // A plain view gets its press action from the tap handler, so the handler is set before the
    // interface is used.
    view->setTapHandler([&] { ++taps; });
    press(accessible(view));
    EXPECT_EQ(taps, 1);

    auto *control = add<ui::Switch>(QRect(10, 300, 51, 31));
    QAccessibleInterface *toggle = accessible(control);
    press(toggle);
    EXPECT_TRUE(control->isOn());
    EXPECT_TRUE(toggle->state().checked);
    ASSERT_TRUE(toggle->valueInterface());
    // The value interface is a second way to operate the switch: 0 turns it off after the press
    // has turned it on.
    toggle->valueInterface()->setCurrentValue(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(control->isOn());

    auto *first = add<ui::RadioButton>(QRect(10, 400, 80, 30));
    auto *second = add<ui::RadioButton>(QRect(100, 400, 80, 30));
    first->setTitle(QStringLiteral("男"));
    second->setTitle(QStringLiteral("女"));
    // Only the first button is told about the group, yet pressing the second must uncheck the
    // first, so the link has to work in both directions.
    first->setGroupButtons({second});
    first->setChecked(true);
    press(accessible(second));
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(accessible(first)->state().checked);
}

// Covers each way the text could leak: the value, the full text and the pieces around an offset.
// The length is not hidden, since "s3cret" gives six bullets.
TEST_F(AccessibilityTest, ASecureFieldNeverShowsItsCharacters) {
    auto *field = add<ui::TextField>(QRect(10, 100, 300, 44));
    field->setPlaceholder(QStringLiteral("请输入密码"));
    field->setSecureTextEntry(true);
    field->setText(QStringLiteral("s3cret"));
    QAccessibleInterface *entry = accessible(field->lineEdit());
    ASSERT_TRUE(entry && entry->textInterface());
    EXPECT_EQ(entry->text(QAccessible::Description), QStringLiteral("请输入密码"));
    const QString bullets(6, QChar(0x2022));
    EXPECT_EQ(entry->text(QAccessible::Value), bullets);
    QAccessibleTextInterface *text = entry->textInterface();
    EXPECT_EQ(text->characterCount(), 6);
    // An end offset of -1 stands for the end of the text.
    EXPECT_EQ(text->text(0, -1), bullets);
    int start = 0, end = 0;
    // Offset 2 lies inside the text, and each boundary type picks a different stretch around it.
    // The word, line and whole text pieces would include the leading "s" if the real characters
    // were used.
    for (auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                          QAccessible::LineBoundary, QAccessible::NoBoundary})
        EXPECT_FALSE(text->textAtOffset(2, boundary, &start, &end).contains(u's'));
}

// Text put in through the interface must pass through the field like typing, so that the field's
// own text and its editingChanged signal both follow.
TEST_F(AccessibilityTest, TextEnteredThroughTheInterfaceIsAnEdit) {
    auto *field = add<ui::TextField>(QRect(10, 100, 300, 44));
    QStringList edits;
    QObject::connect(field, &ui::TextField::editingChanged,
                     [&](const QString &text) { edits << text; });
    QAccessibleInterface *entry = accessible(field->lineEdit());
    ASSERT_TRUE(entry->editableTextInterface());
    entry->editableTextInterface()->insertText(0, QStringLiteral("上海"));
    // Offset 2 is the end of the two characters inserted before, so the pieces join to "上海展会".
    entry->editableTextInterface()->insertText(2, QStringLiteral("展会"));
    EXPECT_EQ(field->text(), QStringLiteral("上海展会"));
    // Just the last signal is compared, as the number of signals per insertion is left open. With
    // no signal at all, value(-1) gives an empty string and the check fails without reading out of
    // range.
    EXPECT_EQ(edits.value(edits.size() - 1), QStringLiteral("上海展会"));
    // Start is included and end is not: deleting from 0 to 2 removes "上海" and leaves "展会".
    entry->editableTextInterface()->deleteText(0, 2);
    EXPECT_EQ(field->text(), QStringLiteral("展会"));
    EXPECT_EQ(entry->textInterface()->text(0, -1), QStringLiteral("展会"));

    auto *view = add<ui::TextView>(QRect(10, 200, 300, 100));
    QAccessibleInterface *editor = accessible(view->editor());
    editor->editableTextInterface()->insertText(0, QStringLiteral("很好用"));
    EXPECT_EQ(view->text(), QStringLiteral("很好用"));
    EXPECT_EQ(editor->textInterface()->characterCount(), 3);
}

// Serves as both data source and delegate for a list with one section per city and four rows in
// each. The table keeps plain pointers to it, so it has to live as long as the table uses it.
class Rows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    QStringList rows{QStringLiteral("北京"), QStringLiteral("上海"), QStringLiteral("广州")};
    QStringList index;
    // Holds the section of each selected row; the row number is not recorded.
    QList<int> selected;
    int numberOfSections(ui::TableView *) override { return int(rows.size()); }
    int numberOfRows(ui::TableView *, int) override { return 4; }
    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override {
        // The cell is used without a null check, so the "row" class has to be registered with the
        // table before the first reload.
        ui::TableViewCell *cell = table->dequeueReusableCell(QStringLiteral("row"));
        cell->textLabel()->setText(rows.value(ip.section));
        // Rows count from 0 but are shown from 1, which makes the first row of section 0 read "北京,
        // 1".
        cell->detailTextLabel()->setText(QString::number(ip.row + 1));
        return cell;
    }
    QStringList sectionIndexTitles(ui::TableView *) override { return index; }
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override { selected << ip.section; }
};

TEST_F(AccessibilityTest, AListShowsItsVisibleRowsNamedByTheirTexts) {
    Rows rows;
    // Filled before the reload, because the table asks for the titles through sectionIndexTitles
    // and has no letters to show otherwise.
    rows.index = {QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("G")};
    auto *table = new ui::TableView(ui::TableView::Style::Plain, root);
    table->registerClass<ui::TableViewCell>(QStringLiteral("row"));
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    table->setRowHeight(44);
    table->setGeometry(0, 100, 375, 300);
    table->show();
    table->reloadData();
    // Forces the layout that creates the visible cells, so the list has children to walk through.
    table->layoutIfNeeded();
    QCoreApplication::processEvents();

    QAccessibleInterface *list = accessible(table);
    EXPECT_EQ(list->role(), QAccessible::List);
    QStringList names;
    QAccessibleInterface *indexBar = nullptr;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *child = list->child(i);
        // Rows are picked out by role, since the list's children can include other parts such as
        // the index bar, which is recognized below by its object.
        if (child->role() == QAccessible::ListItem)
            names << nameOf(child);
        if (child->object() == table->sectionIndexBar())
            indexBar = child;
    }
    // Just the first five names are compared: the four rows of the first section and the first of
    // the next. How many more fit in the 300 point height does not matter here.
    EXPECT_EQ(names.mid(0, 5),
              (QStringList{"北京, 1", "北京, 2", "北京, 3", "北京, 4", "上海, 1"}));

    // An index path is section first, then row, so {1, 0} is "上海, 1".
    ui::TableViewCell *second = table->cellForRow({1, 0});
    ASSERT_TRUE(second);
    press(accessible(second));
    EXPECT_EQ(rows.selected, QList<int>{1});
    EXPECT_FALSE(accessible(table->cellForRow({0, 0}))->state().selected);
    EXPECT_TRUE(accessible(second)->state().selected);

    ASSERT_TRUE(indexBar) << "the section index bar";
    ASSERT_EQ(indexBar->childCount(), 3);
    EXPECT_EQ(nameOf(indexBar->child(2)), QStringLiteral("G"));
    // The rows alone are 12 x 44 = 528 points high in a table of 300, so there is room to scroll.
    // The check asks for movement, not for an exact offset.
    const qreal before = table->contentOffset().y();
    press(indexBar->child(2));
    EXPECT_GT(table->contentOffset().y(), before) << "the letter scrolls to its section";
}

TEST_F(AccessibilityTest, TheTabBarIsAPageTabListWhosePressSelects) {
    auto *bar = add<ui::TabBar>(QRect(0, 763, 375, 49));
    QList<ui::TabBarItem *> items;
    for (const QString &title : {QStringLiteral("首页"), QStringLiteral("个人中心")}) {
        auto *item = new ui::TabBarItem(bar);
        item->setTitle(title);
        items << item;
    }
    bar->setItems(items);
    QList<int> tapped;
    // The press arrives as the same signal a tap sends, and the handler then sets the selected
    // index. The interface fetched before the press has to report the new selection.
    QObject::connect(bar, &ui::TabBar::itemTapped, [&](int index) {
        tapped << index;
        bar->setSelectedIndex(index);
    });
    QAccessibleInterface *tabs = accessible(bar);
    EXPECT_EQ(tabs->role(), QAccessible::PageTabList);
    // An assertion, because child(1) is used right after it; further children beyond the two tabs
    // are allowed.
    ASSERT_GE(tabs->childCount(), 2);
    QAccessibleInterface *me = tabs->child(1);
    EXPECT_EQ(me->role(), QAccessible::PageTab);
    EXPECT_EQ(nameOf(me), QStringLiteral("个人中心"));
    EXPECT_EQ(me->parent(), tabs);
    // Parent, child and index are checked against each other, as a reader moves in both
    // directions.
    EXPECT_EQ(tabs->indexOfChild(me), 1);
    EXPECT_FALSE(me->state().selected);
    press(me);
    EXPECT_EQ(tapped, QList<int>{1});
    EXPECT_TRUE(me->state().selected);
    EXPECT_FALSE(tabs->child(0)->state().selected);
}

// A controller with nothing but a title, to give the navigation and alert tests a screen.
class Titled : public ui::ViewController {
public:
    explicit Titled(const QString &title) { setTitle(title); }
};

TEST_F(AccessibilityTest, TheNavigationBarHasItsTitleAsHeadingAndANamedBack) {
    table = {{QStringLiteral("返回"), QStringLiteral("Back")}};
    auto *navigation = new ui::NavigationController(new Titled(QStringLiteral("设置")));
    window->setRootViewController(navigation);
    // Pushing a second screen is what gives the bar a back button, and the bar's name then follows
    // the screen on top.
    navigation->pushViewController(new Titled(QStringLiteral("语言")), false);
    waitForAnimations();
    ui::NavigationBar *bar = navigation->navigationBar();
    QAccessibleInterface *toolbar = accessible(bar);
    EXPECT_EQ(toolbar->role(), QAccessible::ToolBar);
    EXPECT_EQ(nameOf(toolbar), QStringLiteral("语言"));
    QAccessibleInterface *heading =
        accessible(bar->findChild<QWidget *>(QStringLiteral("navigationTitle")));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->role(), QAccessible::Heading);
    EXPECT_EQ(nameOf(heading), QStringLiteral("语言"));
    QAccessibleInterface *back = accessible(bar->backButton());
    EXPECT_EQ(back->role(), QAccessible::Button);
    EXPECT_EQ(nameOf(back), QStringLiteral("Back"));
    EXPECT_TRUE(reachable(accessible(window.get()), back));
    // The name follows the interface language as it changes.
    table.clear();
    // The same interface object is asked again with an empty table and now gives the key, so the
    // name has to be looked up on each query and not stored.
    EXPECT_EQ(nameOf(back), QStringLiteral("返回"));
    press(back);
    waitForAnimations();
    // Two screens were on the stack, and one is left after the press has popped the upper one.
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(AccessibilityTest, AnAlertIsModalNamedByItsTitleWithItsActionsAsButtons) {
    auto *host = new Titled(QStringLiteral("首页"));
    window->setRootViewController(host);
    auto *alert =
        new ui::AlertController(QStringLiteral("提示"), QStringLiteral("确定退出登录吗？"),
                                ui::AlertController::Style::Alert);
    bool confirmed = false;
    // The order of adding sets the index: Cancel is 0 and the confirming action is 1, which
    // buttonForAction(1) relies on below.
    alert->addAction({QStringLiteral("取消"), ui::AlertAction::Style::Cancel, {}});
    alert->addAction(
        {QStringLiteral("确定"), ui::AlertAction::Style::Default, [&] { confirmed = true; }});
    auto *below = new ui::Label(host->view());
    below->setText(QStringLiteral("首页的字"));
    below->setGeometry(10, 100, 200, 30);
    below->show();
    // Checked before the alert appears, so that the later failure to reach the label can be put
    // down to the alert alone.
    EXPECT_TRUE(reachable(accessible(window.get()), accessible(below)));
    host->presentViewController(alert, false);
    waitForAnimations();
    EXPECT_FALSE(reachable(accessible(window.get()), accessible(below)))
        << "the alert is modal: the screen below is out of reach";
    QAccessibleInterface *box = accessible(alert->view());
    EXPECT_EQ(box->role(), QAccessible::AlertMessage);
    EXPECT_EQ(nameOf(box), QStringLiteral("提示"));
    // The title is the name and the message is the description, so neither is lost or read twice.
    EXPECT_EQ(box->text(QAccessible::Description), QStringLiteral("确定退出登录吗？"));
    EXPECT_TRUE(reachable(accessible(window.get()), box));
    QAccessibleInterface *ok = accessible(alert->buttonForAction(1));
    EXPECT_EQ(ok->role(), QAccessible::Button);
    EXPECT_EQ(nameOf(ok), QStringLiteral("确定"));
    EXPECT_TRUE(reachable(box, ok));
    press(ok);
    waitForAnimations();
    // Read after the animations have ended, since the handler need not run during the press
    // itself.
    EXPECT_TRUE(confirmed);
}

TEST_F(AccessibilityTest, AToastIsANotificationOfItsTexts) {
    for (const auto &[mode, text] :
         {std::pair{ui::Hud::Mode::Text, QStringLiteral("修改成功")},
          std::pair{ui::Hud::Mode::Indeterminate, QStringLiteral("加载中...")}}) {
        auto *hud = new ui::Hud(root, mode);
        hud->setText(text);
        hud->show(false);
        QAccessibleInterface *notice = accessible(hud);
        EXPECT_EQ(notice->role(), QAccessible::Notification);
        EXPECT_EQ(nameOf(notice), text);
        // Only the indeterminate mode counts as busy; a plain text toast reports finished news.
        EXPECT_EQ(notice->state().busy, mode == ui::Hud::Mode::Indeterminate);
        EXPECT_TRUE(reachable(accessible(window.get()), notice));
        // Hidden without animation before the next round, so that two toasts are not up together.
        hud->hide(false);
    }
}

TEST_F(AccessibilityTest, ACarouselIsAPageTabListOfItsPages) {
    auto *carousel = add<ui::CarouselView>(QRect(0, 100, 375, 170));
    // Automatic scrolling would change the current page while the test runs, so it is switched off
    // first.
    carousel->setAutoScroll(false);
    // An empty carousel must answer with no children and no name instead of naming a page that
    // does not exist.
    EXPECT_EQ(accessible(carousel)->childCount(), 0);
    EXPECT_TRUE(nameOf(accessible(carousel)).isEmpty()) << "no pictures yet, no page to name";
    carousel->setLocalizationImageNamesGroup({QStringLiteral("a"), QStringLiteral("b")});
    // The second title is empty on purpose: that page falls back to its position, "2/2", while the
    // first uses its title.
    carousel->setTitlesGroup({QStringLiteral("展会开幕"), QString()});
    int tapped = -1;
    carousel->setItemTapHandler([&](int index) { tapped = index; });
    carousel->layoutIfNeeded();
    QAccessibleInterface *pages = accessible(carousel);
    EXPECT_EQ(pages->role(), QAccessible::PageTabList);
    ASSERT_EQ(pages->childCount(), 2);
    EXPECT_EQ(nameOf(pages->child(0)), QStringLiteral("展会开幕"));
    EXPECT_EQ(nameOf(pages->child(1)), QStringLiteral("2/2"));
    EXPECT_TRUE(pages->child(0)->state().selected);
    // A press on the current page acts as a tap on it, whereas a press on another page, as below,
    // brings that page into view. The move may be animated, so the index is read after waiting.
    press(pages->child(0));
    EXPECT_EQ(tapped, 0);
    press(pages->child(1));
    waitForAnimations();
    EXPECT_EQ(carousel->currentIndex(), 1);
    EXPECT_TRUE(pages->child(1)->state().selected);
}

TEST_F(AccessibilityTest, AMapIsAGraphicWithItsPinsAsButtons) {
    table = {{QStringLiteral("地图"), QStringLiteral("Map")}};
    auto *map = add<ui::MapView>(QRect(0, 100, 375, 400));
    auto pin = std::make_shared<ui::MapPointAnnotation>();
    pin->setCoordinate({31.1912, 121.3262});
    pin->setTitle(QStringLiteral("国家会展中心"));
    pin->setSubtitle(QStringLiteral("崧泽大道333号"));
    // Centred on the pin so that its view lies inside the visible part of the map.
    map->setCenterCoordinate(pin->coordinate());
    map->addAnnotation(pin);
    QCoreApplication::processEvents();
    QAccessibleInterface *graphic = accessible(map);
    EXPECT_EQ(graphic->role(), QAccessible::Graphic);
    EXPECT_EQ(nameOf(graphic), QStringLiteral("Map"));
    ui::MapAnnotationView *view = map->viewForAnnotation(pin.get());
    ASSERT_TRUE(view);
    QAccessibleInterface *button = accessible(view);
    EXPECT_EQ(button->role(), QAccessible::Button);
    // Title and subtitle are joined by a comma and a space, the same way the texts of a tappable
    // view are.
    EXPECT_EQ(nameOf(button), QStringLiteral("国家会展中心, 崧泽大道333号"));
    EXPECT_TRUE(reachable(graphic, button));
}

TEST_F(AccessibilityTest, APagedMenuShowsItsTitlesAsPageTabs) {
    auto *bar = add<ui::PagedMenuBar>(QRect(0, 100, 375, 44));
    bar->setTitles({QStringLiteral("美食"), QStringLiteral("酒店"), QStringLiteral("景点")});
    // Titles, reload and layout come in this order before itemAt is used, so the items exist when
    // their interfaces are fetched.
    bar->reloadData();
    QList<int> picked;
    bar->setSelectionHandler([&](int index) {
        picked << index;
        // The handler selects the item itself, and the states read below must follow for both the
        // new and the former item.
        bar->selectItem(index, false);
    });
    bar->layoutIfNeeded();
    QCoreApplication::processEvents();
    QAccessibleInterface *hotels = accessible(bar->itemAt(1));
    EXPECT_EQ(hotels->role(), QAccessible::PageTab);
    EXPECT_EQ(nameOf(hotels), QStringLiteral("酒店"));
    // The first title is already selected after the reload, although the test has not chosen one.
    EXPECT_TRUE(accessible(bar->itemAt(0))->state().selected);
    press(hotels);
    EXPECT_EQ(picked, QList<int>{1});
    EXPECT_TRUE(hotels->state().selected);
    EXPECT_FALSE(accessible(bar->itemAt(0))->state().selected);
}

TEST_F(AccessibilityTest, AScrollViewScrollsByItsActions) {
    auto *scroll = add<ui::ScrollView>(QRect(0, 100, 375, 400));
    scroll->setContentSize(QSizeF(375, 2000));
    QAccessibleActionInterface *actions = accessible(scroll)->actionInterface();
    ASSERT_TRUE(actions);
    // At the top there is nowhere to scroll up to, so that action is not offered; the same holds
    // for scrolling down at the end.
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::scrollUpAction()));
    actions->doAction(QAccessibleActionInterface::scrollDownAction());
    // One step moves by 320 points, four fifths of the 400 point height, so part of the previous
    // page stays in view.
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), 320);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::scrollUpAction()));
    for (int i = 0; i < 10; ++i)
        actions->doAction(QAccessibleActionInterface::scrollDownAction());
    // Eleven steps of 320 would come to 3520, more than the 2000 points of content, so this proves
    // that the offset stops at its maximum.
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), scroll->maximumContentOffset().y());
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::scrollDownAction()));
}

} // namespace
