/*
 * Checks how country names are turned into sort keys and grouped, then drives the phone-area
 * picker through loading, searching, choosing and cancelling. The sorter tests need no screen,
 * while the picker tests push a real screen onto a navigation stack and read its groups, index
 * titles and cells. They share one in-memory account whose is_en flag decides the language of the
 * list, so a test sets it before opening the picker. Loading and searching finish later, so
 * results are read only after the picker has stopped loading.
 */
#include "account/PhoneAreaCodeVC.h"
#include "account/AccountSearchView.h"
#include "account/PhoneAreaCell.h"
#include "account/PinyinSorter.h"
#include "account/RegisterViewController.h"
#include "app/session/AccountManager.h"
#include "app/shell/CustomNavigationController.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/TextField.h"
#include "support/UiServiceScreenTest.h"

using namespace testsupport;

namespace {

// Chinese names become the upper-case initials of their pinyin, so 中国 gives "ZG", and the
// full-width brackets in 刚果（金） add nothing to "GGJ". Plain Latin names stay whole words, trimmed
// at both ends. A name that is empty or starts with a digit or a Greek letter gets "#", even when
// a Chinese character follows, as in "8国".
TEST(PinyinSorterTest, KeysFollowTheLettersOrThePinyinInitials) {
    struct Case {
        QString name, key;
    } cases[] = {
        {"中国", "ZG"},
        {"重庆", "CQ"},
        {"刚果（金）", "GGJ"},
        {"  United Kingdom \n", "United Kingdom"},
        {"côte d'Ivoire", "Côte Divoire"},
        {"ÅLAND", "A"},
        {"", "#"},
        {"（）", "#"},
        {"Ωmega", "#"},
        {"8国", "#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(PinyinSorter::sortKey(c.name), c.key);
    }
}

TEST(PinyinSorterTest, GroupsAreSortedWithHashFirstAndKeepTheListOrderWithinAKey) {
    const QStringList names{"Zambia", "阿根廷", "", "Aruba", "埃及", "Αλφα", "澳门"};
    // The function passed in tells the sorter which text to take the key from; here the items are
    // the names themselves.
    const auto groups = PinyinSorter::group(names, [](const QString &n) { return n; });
    EXPECT_EQ(groups.titles, QStringList({"#", "A", "Z"}));
    ASSERT_EQ(groups.items.size(), 3);
    // Both names have the key "#", so nothing but their order in the input decides: the empty one
    // is third there and "Αλφα" sixth.
    EXPECT_EQ(groups.items[0], QStringList({"", "Αλφα"}));
    // "AGT" < "AJ" < "AM" < "Aruba": plain comparison, lower case after upper.
    EXPECT_EQ(groups.items[1], QStringList({"阿根廷", "埃及", "澳门", "Aruba"}));
    EXPECT_EQ(groups.items[2], QStringList({"Zambia"}));
}

class PhoneAreaCodeVCTest : public ServiceScreenTest {
protected:
    void SetUp() override {
        ServiceScreenTest::SetUp();
        // The account is shared by the whole process and these tests write is_en into it, so it is
        // dropped on both sides of a test to keep one test's language out of the next.
        AccountManager::shared().discardLoadedAccount();
    }
    void TearDown() override {
        AccountManager::shared().discardLoadedAccount();
        ServiceScreenTest::TearDown();
    }
    // Returns the picker after its list has loaded, since the groups are not ready right after the
    // push. A load that takes too long is recorded with EXPECT, because ASSERT cannot be used in a
    // function that returns a value.
    PhoneAreaCodeVC *open() {
        auto *picker = new PhoneAreaCodeVC;
        push(picker);
        EXPECT_TRUE(waitUntil([picker] { return !picker->isLoading(); }));
        return picker;
    }
    // Empties the field first so that the text of an earlier search is not part of the new one,
    // then waits for the new list.
    static void search(PhoneAreaCodeVC *picker, const QString &text) {
        ui::TextField *field = picker->vSearch()->tfSearch();
        field->setText(QString());
        // With an empty text the clearing above is the whole action, and it alone has to bring the
        // full list back.
        if (!text.isEmpty())
            typeInto(field, text);
        EXPECT_TRUE(waitUntil([picker] { return !picker->isLoading(); }));
    }
    // Flattens the groups in the order shown, section by section. Tests that compare against an
    // alphabetical list sort the result first.
    static QStringList names(const PhoneAreaCodeVC *picker) {
        QStringList shown;
        for (const auto &group : picker->arrSort())
            for (const PhoneAreaDM &area : group)
                shown << area.countryName;
        return shown;
    }
    // The section is the position of the group and the row the position inside it. Only the groups
    // shown now are looked through, so a name filtered out by a search gives nullopt.
    static std::optional<ui::IndexPath> indexOf(const PhoneAreaCodeVC *picker,
                                                const QString &name) {
        for (int s = 0; s < picker->arrSort().size(); ++s)
            for (int r = 0; r < picker->arrSort()[s].size(); ++r)
                if (picker->arrSort()[s][r].countryName == name)
                    return ui::IndexPath{s, r};
        return std::nullopt;
    }
};

TEST_F(PhoneAreaCodeVCTest, TheFileFollowsTheAccountsLanguageFlagNotTheInterface) {
    struct Case {
        qint64 isEn;
        QString present, absent;
    } cases[] = {{0, "英国", "United Kingdom"}, {1, "United Kingdom", "英国"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.isEn);
        // Only this flag changes between the two cases, so a difference in the names can come from
        // nothing else the test does.
        AccountManager::shared().account().is_en = c.isEn;
        PhoneAreaCodeVC *picker = open();
        EXPECT_TRUE(names(picker).contains(c.present));
        EXPECT_FALSE(names(picker).contains(c.absent));
        EXPECT_EQ(picker->srcData().size(), picker->listData().size());
        // Takes the picker off the stack so that the next case opens a fresh one under the other
        // flag.
        nav->popViewController(false);
        waitForAnimations();
    }
}

TEST_F(PhoneAreaCodeVCTest, IndexTitlesMatchTheGroupsAndTheTable) {
    for (qint64 isEn : {0, 1}) {
        SCOPED_TRACE(isEn);
        AccountManager::shared().account().is_en = isEn;
        PhoneAreaCodeVC *picker = open();
        // The loops below use one index for both lists, and the cell check reads the first row of
        // the first group, so equal sizes and a non-empty list come first.
        ASSERT_EQ(picker->arrPinyin().size(), picker->arrSort().size());
        ASSERT_FALSE(picker->arrPinyin().isEmpty());
        for (int s = 0; s < picker->arrSort().size(); ++s) {
            const QString title = picker->arrPinyin()[s];
            EXPECT_TRUE(title == "#" || (title.size() == 1 && title[0] >= u'A' && title[0] <= u'Z'))
                << title.toStdString();
            if (s > 0) {
                // Strictly less proves two things at once: the titles are sorted and none appears
                // twice. "#" passes as the first title because its character code is below that of
                // "A".
                EXPECT_LT(picker->arrPinyin()[s - 1], title);
            }
            // A title is the first character of the full key, so "United Kingdom" belongs under
            // "U".
            for (const PhoneAreaDM &area : picker->arrSort()[s])
                EXPECT_EQ(PinyinSorter::sortKey(area.countryName).left(1), title);
        }
        ui::TableView *table = picker->tableView();
        EXPECT_EQ(table->numberOfSections(), picker->arrSort().size());
        auto *cell = qobject_cast<PhoneAreaCell *>(table->cellForRow({0, 0}));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->labName()->text(), picker->arrSort()[0][0].countryName);
        // The model keeps the calling code without a plus sign; the cell adds it.
        EXPECT_EQ(cell->labCode()->text(), "+" + picker->arrSort()[0][0].phoneCode);
        nav->popViewController(false);
        waitForAnimations();
    }
}

// Letter case counts, so "kingdom" finds nothing although "Kingdom" does. A leading space is part
// of the search, and "86" has no match because calling codes are not searched.
TEST_F(PhoneAreaCodeVCTest, TheSearchIsALiteralCaseSensitiveMatchOnTheName) {
    AccountManager::shared().account().is_en = 1;
    PhoneAreaCodeVC *picker = open();
    const qsizetype all = picker->listData().size();
    struct Case {
        QString text;
        QStringList expected; // empty: nothing matches
        bool exact;
    } cases[] = {
        {"Kingdom", {"United Kingdom"}, true},
        {"ingdom", {"United Kingdom"}, true},
        {"kingdom", {}, true},
        {"china", {}, true},
        {" Korea", {"North Korea", "South Korea"}, true},
        {"86", {}, true},
        {"Guinea", {"Equatorial Guinea", "Guinea", "Guinea-Bissau", "Papua New Guinea"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        search(picker, c.text);
        QStringList shown = names(picker);
        shown.sort();
        EXPECT_EQ(shown, c.expected);
        if (c.expected.isEmpty()) {
            // A search without a match leaves no sections at all, rather than empty groups with
            // titles.
            EXPECT_EQ(picker->tableView()->numberOfSections(), 0);
            EXPECT_TRUE(picker->arrPinyin().isEmpty());
        }
    }
    search(picker, QString());
    EXPECT_EQ(picker->listData().size(), all);
}

TEST_F(PhoneAreaCodeVCTest, FastTypingEndsOnTheListOfTheLastText) {
    AccountManager::shared().account().is_en = 1;
    PhoneAreaCodeVC *picker = open();
    // There is one wait after the whole text, so a list belonging to a shorter beginning of it
    // must not be the one that stays.
    typeInto(picker->vSearch()->tfSearch(), "Sout");
    ASSERT_TRUE(waitUntil([picker] { return !picker->isLoading(); }));
    QStringList shown = names(picker);
    shown.sort();
    EXPECT_EQ(shown, QStringList({"South Africa", "South Korea", "South Sudan"}));
}

TEST_F(PhoneAreaCodeVCTest, ATapHandsTheCountryToTheRegistrationOnlyWhenItIsOnTheStack) {
    PhoneAreaCodeVC *alone = open();
    const auto row = indexOf(alone, "英国");
    ASSERT_TRUE(row);
    alone->didSelectRow(alone->tableView(), *row);
    waitForAnimations();
    // With no registration form on the stack there is nobody to take the country, and the picker
    // stays on top.
    EXPECT_EQ(nav->topViewController(), alone);
    nav->popViewController(false);
    waitForAnimations();

    auto *form = new RegisterViewController;
    push(form);
    PhoneAreaCodeVC *picker = open();
    picker->didSelectRow(picker->tableView(), *indexOf(picker, "英国"));
    waitForAnimations();
    EXPECT_EQ(nav->topViewController(), form);
    EXPECT_EQ(form->areaModel().phoneCode, "44");
    EXPECT_EQ(form->areaModel().countryCode, "GB");

    // A tap outside the groups hands nothing back but still returns.
    PhoneAreaCodeVC *again = open();
    again->didSelectRow(again->tableView(), {999, 0});
    waitForAnimations();
    EXPECT_EQ(nav->topViewController(), form);
    // "44" is still the country chosen in the step before, which shows that the invalid row did
    // not overwrite it.
    EXPECT_EQ(form->areaModel().phoneCode, "44");
}

TEST_F(PhoneAreaCodeVCTest, CancelClosesTheWholeModalFlow) {
    auto *flow = new CustomNavigationController(new RegisterViewController);
    nav->presentViewController(flow, false);
    waitForAnimations();
    auto *picker = new PhoneAreaCodeVC;
    // The picker goes onto the presented flow's own stack, not onto nav, which is why open() is
    // not used here.
    flow->pushViewController(picker, false);
    waitForAnimations();
    ASSERT_TRUE(waitUntil([picker] { return !picker->isLoading(); }));
    // A QPointer turns null when its object is destroyed, so the check below proves that the flow
    // is really gone and not just hidden. releasePending() has to run before that check.
    QPointer<CustomNavigationController> guard(flow);
    tap(picker->vSearch()->cancelBtn());
    waitForAnimations();
    releasePending();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(window->topLevelViewController(), nav);
}

} // namespace
