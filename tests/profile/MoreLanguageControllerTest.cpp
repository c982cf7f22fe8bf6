/*
 * Tests the language screen, where a tap moves the mark and the save button makes the choice last.
 * A saved choice lives in two places that must agree: the appLanguage default, with a language
 * code, and the account's is_en flag, 0 or 1. Tests open the screen, tap rows, then save or pop,
 * and read both back. Saving replaces the root controller, so the tabs and the profile home are
 * fetched again afterwards.
 */
#include "ProfileScreenTest.h"

#include "kit/ui/QZTableArrowItem.h"
#include "profile/LanguageChangeNotice.h"
#include "profile/MoreLanguageController.h"

#include <QSignalSpy>

using namespace testsupport;

namespace {

class MoreLanguageControllerTest : public ProfileScreenTest {
protected:
    MoreLanguageController *open() { return pushOnProfileTab(new MoreLanguageController); }
    // A mark is an arrow image on the row. A missing row or one of another type gives a null item
    // and counts as unmarked, but the first section has to exist.
    static bool marked(MoreLanguageController *screen, int row) {
        auto item = std::dynamic_pointer_cast<QZTableArrowItem>(
            screen->tableView()->data().value(0)->cellItems.value(row));
        return item && !item->imgArrow.isNull();
    }
};

TEST_F(MoreLanguageControllerTest, TheStoredFlagIsMarkedWhateverTheInterfaceLanguage) {
    for (qint64 isEn : {0, 1}) {
        SCOPED_TRACE(isEn);
        // Set before the screen is opened, because the test expects the screen to open with this
        // flag as its selection.
        AccountManager::shared().account().is_en = isEn;
        MoreLanguageController *screen = open();
        EXPECT_EQ(rowTitle(screen->tableView(), 0), "简体中文");
        EXPECT_EQ(rowTitle(screen->tableView(), 1), "English");
        EXPECT_EQ(screen->typeLanguage(), isEn);
        EXPECT_EQ(marked(screen, 0), isEn == 0);
        EXPECT_EQ(marked(screen, 1), isEn == 1);
        openProfileTab()->popViewController(false);
        waitForAnimations();
    }
}

TEST_F(MoreLanguageControllerTest, ATapOnlyMarksAndLeavingDiscardsIt) {
    MoreLanguageController *screen = open();
    tapRow(screen->tableView(), 1);
    EXPECT_EQ(screen->typeLanguage(), 1);
    EXPECT_TRUE(marked(screen, 1));
    EXPECT_FALSE(marked(screen, 0));
    openProfileTab()->popViewController(false);
    waitForAnimations();
    EXPECT_EQ(platform::UserDefaults::value("appLanguage").toString(), "zh-Hans");
    EXPECT_EQ(AccountManager::shared().account().is_en, 0);
    // Looks at a newly opened screen, since the one that was tapped held the discarded choice.
    EXPECT_TRUE(marked(open(), 0));
}

TEST_F(MoreLanguageControllerTest, SavingStoresBothAndRebuildsTheAppInTheLanguage) {
    QSignalSpy notices(&LanguageChangeNotice::shared(), &LanguageChangeNotice::changeLanguage);
    // English comes first so that both passes are real changes from the Chinese start. The second
    // returns to Chinese, which the last title check relies on.
    const struct {
        int row;
        const char *language;
        qint64 isEn;
    } cases[] = {{1, "en", 1}, {0, "zh-Hans", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        MoreLanguageController *screen = open();
        // A QPointer turns null when its object is destroyed, so the check below shows that the
        // old screens were freed and not just replaced.
        QPointer<ui::ViewController> oldRoot = window()->rootViewController();
        tapRow(screen->tableView(), c.row);
        tap(screen->saveBtn());
        waitForAnimations();
        releasePending();
        EXPECT_TRUE(oldRoot.isNull());
        EXPECT_EQ(tabs()->selectedIndex(), 0);
        EXPECT_EQ(platform::UserDefaults::value("appLanguage").toString(), c.language);
        AccountManager::shared().discardLoadedAccount(); // as stored, signed out or not
        EXPECT_EQ(AccountManager::shared().account().is_en, c.isEn);
    }
    // One notice per save, counted over both passes.
    EXPECT_EQ(notices.size(), 2);
    EXPECT_EQ(rowTitle(profileHome()->tableView(), 0), "语言设置");
}

TEST_F(MoreLanguageControllerTest, EnglishSavedShowsTheProfileTabInEnglish) {
    MoreLanguageController *screen = open();
    tapRow(screen->tableView(), 1);
    tap(screen->saveBtn());
    waitForAnimations();
    releasePending();
    // Fetched after the rebuild; `screen` belonged to the replaced root and must not be used here.
    MoreViewController *home = profileHome();
    EXPECT_EQ(rowTitle(home->tableView(), 0), "Language");
    EXPECT_EQ(rowTitle(home->tableView(), 3), "Settings");
    renderToPng(window(), QStringLiteral("profile-home-en"));
}

} // namespace
