/*
 * Drives the global search as a user does: the screen is presented over the app, a keyword is
 * entered with Return, and the categories found become pages that load their own rows. The tests
 * read both ends, the fields of the requests the service recorded and the rows, toasts and screens
 * that follow. Since nothing here answers at once, each step waits for its visible result or for a
 * new request before the next one starts. The last fixture repeats the search in two languages and
 * renders the result page to a picture.
 */
#include "account/AccountScreenTest.h"

#include "app/components/ComSearchView.h"
#include "app/components/HomePhoneCardCell.h"
#include "app/search/ComSearchListVC.h"
#include "app/search/CommonSearchVC.h"
#include "card/CardDetailController.h"
#include "exhibition/ExhRegDetailsController.h"
#include "kit/ui/ApplicationExtension.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/overlays/Hud.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/TextField.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

using namespace testsupport;

namespace {

const QString kSearchPath = QStringLiteral("information/information-category-api/search-all");
// A result category with expense 0 lists its rows from this path, one with expense 1 from the
// cards path below.
const QString kInformationPath = QStringLiteral("information/information-api/index");
const QString kCardsPath = QStringLiteral("information/expense-api/index");

class GlobalSearchTest : public AccountScreenTest {
protected:
    static ui::ViewController *top() { return ApplicationExtension::topViewController(); }

    // Gives null when the top screen after the animation is not the search, so the tests assert
    // the result before using it.
    CommonSearchVC *openSearch() {
        top()->presentViewController(CommonSearchVC::makePresentable(), true);
        waitForAnimations();
        return qobject_cast<CommonSearchVC *>(top());
    }

    // Returns right after the key press without waiting for an answer; the caller waits for what
    // it expects, be it titles, a toast or a request. The text replaces the former keyword, so one
    // screen can be searched several times.
    static void search(CommonSearchVC *screen, const QString &text) {
        ui::TextField *field = screen->searchView()->tfSearch();
        field->setText(text); // typed text may not be Latin
        field->lineEdit()->setFocus();
        QTest::keyClick(static_cast<QWidget *>(field->lineEdit()), Qt::Key_Return);
    }

    // The page of a category once its first answer is shown.
    static ComSearchListVC *loadedPage(CommonSearchVC *screen, int index) {
        // Switched without animation, so that the page can be fetched in the next statement.
        screen->magicController()->switchToPage(index, false);
        auto *page = qobject_cast<ComSearchListVC *>(screen->magicController()->pageAt(index));
        // Null means either no such page or a refresh that did not end in time. The view is asked
        // for first, so the table of a page that is not loaded yet is left alone.
        if (!page || !waitUntil([page] {
                return page->isViewLoaded() && !page->tableView()->refreshHeader()->isRefreshing();
            }))
            return nullptr;
        waitForAnimations();
        // Lays the rows out now, because the callers go straight on to read and tap cells.
        page->view()->layoutIfNeeded();
        return page;
    }

    // Rows without a cell of this type are skipped, so the list can be shorter than the number of
    // rows; a comparison with the expected titles then fails.
    static QStringList rowTitles(ComSearchListVC *page) {
        QStringList titles;
        for (int row = 0; row < page->tableView()->numberOfRows(0); ++row)
            if (auto *cell =
                    qobject_cast<HomePhoneCardCell *>(page->tableView()->cellForRow({0, row})))
                titles.append(cell->titleLabel()->text());
        return titles;
    }
};

TEST_F(GlobalSearchTest, ListsEachCategoryOnItsPageAndOpensAnArticleAndACard) {
    CommonSearchVC *screen = openSearch();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->navigationController());
    // No titles before the search means that the wait below can end only through its answer.
    EXPECT_TRUE(screen->titles().isEmpty());

    search(screen, QStringLiteral("本帮菜"));
    ASSERT_TRUE(waitUntil([screen] { return !screen->titles().isEmpty(); }));
    const auto sent = service.requests(kSearchPath).last();
    EXPECT_EQ(sent.field(QStringLiteral("key_word")), QStringLiteral("本帮菜"));
    EXPECT_EQ(sent.field(QStringLiteral("is_app")), QStringLiteral("1"));
    EXPECT_EQ(sent.field(QStringLiteral("pages")), QStringLiteral("10"));
    EXPECT_EQ(sent.field(QStringLiteral("start_page")), QStringLiteral("0"));
    // Stops the test unless there are exactly two categories, since the lines below read entries 0
    // and 1 without a further check.
    ASSERT_EQ(screen->listData().size(), 2);
    EXPECT_EQ(screen->listData().at(0).expense, 0);
    EXPECT_EQ(screen->listData().at(1).expense, 1);
    EXPECT_EQ(screen->magicController()->pageCount(), 2);

    // Information results: by the category's pid and slot.
    ComSearchListVC *articles = loadedPage(screen, 0);
    ASSERT_TRUE(articles);
    // Read after the page has loaded, so the last request on this path is the one the page sent.
    const auto asked = service.requests(kInformationPath).last();
    EXPECT_EQ(asked.field(QStringLiteral("cate_id")), screen->listData().at(0).pid);
    EXPECT_EQ(asked.field(QStringLiteral("seat_id")), QStringLiteral("1"));
    EXPECT_EQ(asked.field(QStringLiteral("pages")), QStringLiteral("20"));
    EXPECT_EQ(rowTitles(articles), QStringList{QStringLiteral("本帮菜十大名菜")});
    tap(articles->tableView()->cellForRow({0, 0}));
    waitForAnimations();
    auto *article = qobject_cast<ExhRegDetailsController *>(top());
    ASSERT_TRUE(article);
    EXPECT_EQ(article->listDM().id, QStringLiteral("1081"));
    // The article is pushed on the search's own stack, not on the one of the screen beneath; the
    // pop below relies on that.
    EXPECT_EQ(article->navigationController(), screen->navigationController());
    screen->navigationController()->popViewController(false);

    // Card results: by the category's id, without a slot; the detail in browsing mode.
    ComSearchListVC *cards = loadedPage(screen, 1);
    ASSERT_TRUE(cards);
    const auto cardAsk = service.requests(kCardsPath).last();
    EXPECT_EQ(cardAsk.field(QStringLiteral("cate_id")), screen->listData().at(1).id);
    EXPECT_TRUE(cardAsk.field(QStringLiteral("seat_id")).isNull());
    EXPECT_EQ(cardAsk.field(QStringLiteral("key_word")), QStringLiteral("本帮菜"));
    // Exactly one row must be there before it is tapped.
    ASSERT_EQ(cards->tableView()->numberOfRows(0), 1);
    tap(cards->tableView()->cellForRow({0, 0}));
    waitForAnimations();
    auto *card = qobject_cast<CardDetailController *>(top());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->expendType(), 10);
    EXPECT_EQ(card->expendDM().id, QStringLiteral("1"));

    // Takes the card off first. With the search on top of its stack again, the final check would
    // find it if the cancel had not closed it.
    screen->navigationController()->popViewController(false);
    screen->actionCancel();
    waitForAnimations();
    EXPECT_FALSE(qobject_cast<CommonSearchVC *>(top()));
}

TEST_F(GlobalSearchTest, AnEmptyKeywordOrNoResultKeepsTheShownResults) {
    CommonSearchVC *screen = openSearch();
    ASSERT_TRUE(screen);
    search(screen, QString());
    EXPECT_EQ(hudText(screen->view()), QStringLiteral("请输入搜索关键字"));
    // The empty keyword is turned down before anything is sent. This also fixes the count for
    // later: the hotel search is request 1 and the one without results request 2.
    EXPECT_TRUE(service.requests(kSearchPath).isEmpty());

    search(screen, QStringLiteral("酒店"));
    ASSERT_TRUE(waitUntil([screen] { return !screen->titles().isEmpty(); }));
    const QStringList shown = screen->titles();
    search(screen, QStringLiteral("没有这种东西"));
    ASSERT_TRUE(waitUntil([&] { return service.requests(kSearchPath).size() == 2; }));
    // The request is recorded before its answer is handled, so the toast needs a wait of its own;
    // only then is it meaningful that the titles have not changed.
    ASSERT_TRUE(waitUntil([screen] {
        return hudText(screen->view()) == QStringLiteral("没有搜索结果，换个关键词试试");
    }));
    EXPECT_EQ(screen->titles(), shown);
}

// Whatever the service answers, the search's spinner comes down: a refusal with no message
// has no toast to take its place.
TEST_F(GlobalSearchTest, EveryFailedSearchTakesTheSpinnerDown) {
    CommonSearchVC *screen = openSearch();
    ASSERT_TRUE(screen);
    // A refusal without a message, a refusal with one, a body that is not JSON, and JSON that
    // breaks off in the middle.
    const QByteArray answers[] = {R"({"errcode":1,"errmsg":""})", R"({"errcode":1,"errmsg":"忙"})",
                                  "<html>busy</html>", R"({"errcode":0,"data":{"list":[)"};
    for (const QByteArray &body : answers) {
        SCOPED_TRACE(body.toStdString());
        service.setOverride(kSearchPath, answer(body));
        // Taken anew in each round, since the requests of the earlier rounds stay recorded.
        const qsizetype before = service.requests(kSearchPath).size();
        search(screen, QStringLiteral("酒店"));
        // Until the request is out the spinner may not be up yet, and the check below would pass
        // without having tested anything.
        ASSERT_TRUE(waitUntil([&] { return service.requests(kSearchPath).size() > before; }));
        EXPECT_TRUE(waitUntil([screen] {
            // A toast is a hud as well, so either no hud or one in another mode counts as the
            // spinner being gone.
            const ui::Hud *hud = ui::Hud::forView(screen->view());
            return !hud || hud->mode() != ui::Hud::Mode::Indeterminate;
        }));
    }
}

// A page handed another category or keyword shows that one's rows; a kind of result the app
// cannot list ends its refresh with no rows.
TEST_F(GlobalSearchTest, AReusedPageReloadsAndAnUnknownKindEndsAtOnce) {
    CommonSearchVC *screen = openSearch();
    ASSERT_TRUE(screen);
    search(screen, QStringLiteral("本帮菜"));
    ASSERT_TRUE(waitUntil([screen] { return !screen->titles().isEmpty(); }));
    ComSearchListVC *page = loadedPage(screen, 0);
    ASSERT_TRUE(page);
    ASSERT_EQ(rowTitles(page).size(), 1);

    const qsizetype before = service.requests(kInformationPath).size();
    page->setKeyword(QStringLiteral("酒店"));
    // Equality, not just more than before: the new keyword must cost a single request.
    ASSERT_TRUE(waitUntil([&] { return service.requests(kInformationPath).size() == before + 1; }));
    ASSERT_TRUE(waitUntil([page] { return !page->tableView()->refreshHeader()->isRefreshing(); }));
    EXPECT_EQ(service.requests(kInformationPath).last().field(QStringLiteral("key_word")),
              QStringLiteral("酒店"));
    EXPECT_TRUE(page->listDM().list.isEmpty()); // no hotel among the food category

    // Starts from the page's own category and changes only the kind and the id. The kinds listed
    // elsewhere in these tests are 0 and 1, so 7 stands for one the app does not know.
    ComSearchDM other = page->serarchData();
    other.expense = 7;
    other.id = QStringLiteral("x");
    // Counts the requests on all paths, so a wrong guess at where to load the unknown kind from
    // would show as well.
    const qsizetype requests = service.requests().size();
    page->setSerarchData(other);
    // Checked with no wait in between: the refresh has to be over by the time the setter returns.
    EXPECT_FALSE(page->tableView()->refreshHeader()->isRefreshing());
    EXPECT_EQ(page->tableView()->numberOfRows(0), 0);
    // Gives a request sent with a delay the time to turn up before the counts are compared.
    pump(50);
    EXPECT_EQ(service.requests().size(), requests);
}

class GlobalSearchScreenshotTest : public GlobalSearchTest,
                                   public ::testing::WithParamInterface<const char *> {
protected:
    // The language is set first, so the base set-up already runs with it.
    void SetUp() override {
        language = QString::fromLatin1(GetParam());
        GlobalSearchTest::SetUp();
    }
};

TEST_P(GlobalSearchScreenshotTest, ResultPage) {
    // The stored setting and the account's flag are both changed before the search screen is
    // built, so the screen and its requests start out in the tested language.
    platform::UserDefaults::setValue(QStringLiteral("appLanguage"), language);
    AccountManager::shared().account().is_en = language == u"en" ? 1 : 0;
    CommonSearchVC *screen = openSearch();
    ASSERT_TRUE(screen);
    // The cancel item and the toasts stand as they are in both languages.
    QWidget *cancel = findByText(window(), QStringLiteral("取消"));
    ASSERT_TRUE(cancel);
    // The field stops before the cancel item.
    const int fieldRight =
        screen->searchView()->mapTo(window(), QPoint(screen->searchView()->width(), 0)).x();
    // The two views are measured in window coordinates, which makes their edges comparable
    // whatever their parents are. Touching is allowed, overlapping is not.
    EXPECT_LE(fieldRight, cancel->mapTo(window(), QPoint()).x());
    search(screen, QString());
    EXPECT_EQ(hudText(screen->view()), QStringLiteral("请输入搜索关键字"));
    search(screen, language == u"en" ? QStringLiteral("hotel") : QStringLiteral("酒店"));
    ASSERT_TRUE(waitUntil([screen] { return !screen->titles().isEmpty(); }));
    ComSearchListVC *page = loadedPage(screen, 0);
    ASSERT_TRUE(page);
    EXPECT_GT(page->tableView()->numberOfRows(0), 0);
    pump(300); // pictures
    const QString path = renderToPng(window(), QStringLiteral("search-results-") +
                                                   (language == u"en" ? "en" : "zh"));
    // Only the existence of the picture is checked; its content is not compared with anything.
    EXPECT_TRUE(QFileInfo::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Languages, GlobalSearchScreenshotTest, ::testing::Values("zh-Hans", "en"));

} // namespace
