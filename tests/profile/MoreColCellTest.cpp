/*
 * Covers the rows of the favourites pages: what they display, and the removal that begins with a
 * row's cancel button. A tap opens an alert; confirming it sends the id to the service, and a
 * successful reply makes the cell report to its delegate, after which the page reloads from its
 * first page. Some tests drive this through a full page, others through a bare cell with a
 * delegate of their own, which makes it possible to change the item or destroy the delegate
 * midway.
 */
#include "MoreCollectionTest.h"

#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Label.h"
#include "profile/favourites/MoreArticelColCell.h"
#include "profile/favourites/MoreArticleColConVC.h"
#include "profile/favourites/MoreExcColCell.h"
#include "profile/favourites/MoreExhColConVC.h"
#include "profile/favourites/MoreHailColCell.h"
#include "profile/favourites/MoreHallColConVC.h"
#include "profile/favourites/MoreTranColCell.h"
#include "profile/favourites/MoreTranCollectionController.h"

#include <QJsonArray>

using namespace testsupport;

namespace {

const QString kList = QStringLiteral("information/information-api/index");
const QString kRemove = QStringLiteral("information/information-api/del-collect");

struct CountingDelegate : QObject, MoreExcColCellDelegate {
    void deleateCollection() override { ++reports; }
    int reports = 0;
};
// Leaves deleateCollection as the interface defines it. That this type can be created at all shows
// that the method has a default body and is optional for a delegate.
struct SilentDelegate : QObject, MoreExcColCellDelegate {};

class MoreColCellTest : public MoreCollectionTest {
protected:
    template <class Page> Page *openPage(const QString &categoryId, int rows) {
        auto *page = new Page;
        // The translation page takes no category, so its instantiation drops this branch at
        // compile time and categoryId goes unused.
        if constexpr (!std::is_same_v<Page, MoreTranCollectionController>) {
            InformCategoryDM category;
            category.id = categoryId;
            page->setCategoryDM(category);
        }
        push(page);
        EXPECT_TRUE(waitUntil([&] { return settled(page) && rowsOf(page) == rows; }));
        page->view()->layoutIfNeeded();
        return page;
    }
    static bool settled(MoreColListPage *page) {
        return !page->recentView()->refreshHeader()->isRefreshing();
    }
    static int rowsOf(MoreColListPage *page) { return page->recentView()->numberOfRows(0); }
    // Gives null when there is no such cell or it is of another type, so a test should check the
    // result before relying on it.
    static MoreColCell *row(MoreColListPage *page, int index) {
        return qobject_cast<MoreColCell *>(page->recentView()->cellForRow({0, index}));
    }
    QStringList removedIds() const { return sent(kRemove, QStringLiteral("inid")); }
};

TEST_F(MoreColCellTest, ConfirmedRemovalReloadsThePageWithoutTheItem) {
    signIn();
    save({QStringLiteral("6001"), QStringLiteral("6002")});
    auto *page = openPage<MoreTranCollectionController>({}, 2);
    MoreColCell *first = row(page, 0);
    ASSERT_TRUE(first);
    // The item saved last comes first, so row 0 is 6002.
    EXPECT_EQ(first->idStr(), "6002");

    // "取消" sends nothing and keeps the row.
    tap(first->cancelBtn());
    ui::AlertController *alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    EXPECT_EQ(alert->message(), QStringLiteral("确定取消收藏？"));
    answerAlert(QStringLiteral("取消"));
    // A request that must not be sent gives nothing to wait for, so events run for a while before
    // the list of removals is found empty.
    pump(100);
    EXPECT_TRUE(removedIds().isEmpty());
    const auto listsBefore = service.requests(kList).size();

    // The cell is looked up again instead of using the earlier pointer, which a reload could have
    // left on another item.
    tap(row(page, 0)->cancelBtn());
    answerAlert(QStringLiteral("确定"));
    ASSERT_TRUE(waitUntil([&] { return settled(page) && rowsOf(page) == 1; }));
    EXPECT_EQ(removedIds(), QStringList{"6002"});
    EXPECT_EQ(service.requests(kRemove).first().field(QStringLiteral("type")), "3");
    EXPECT_EQ(row(page, 0)->idStr(), "6001");
    // Reloaded from the first page.
    ASSERT_GT(service.requests(kList).size(), listsBefore);
    EXPECT_EQ(service.requests(kList).last().field(QStringLiteral("start_page")), "0");
}

TEST_F(MoreColCellTest, TheTwentyFirstFavouriteMovesUpAfterARemoval) {
    signIn();
    // 21 favourites of one category: the page shows the first 20, newest first.
    QJsonArray all;
    // The ids run from 5000 to 5020. The first page ends at 5019; once 5000 is removed it runs
    // from 5001 to 5020, so the item that did not fit before takes the last place.
    for (int i = 0; i < 21; ++i)
        all.append(QJsonObject{{"id", QString::number(5000 + i)}, {"title", QString::number(i)}});
    QSet<QString> removed;
    service.setOverride(kList, [&](const sample::RecordedRequest &) {
        QJsonArray rows;
        for (const QJsonValue &item : all) {
            // Removed items are skipped before the limit of 20 is applied, which is what lets the
            // 21st item move up.
            if (!removed.contains(item[u"id"].toString()) && rows.size() < 20)
                rows.append(item);
        }
        return std::optional(answer(QJsonObject{{"total_pages", 21}, {"list", rows}}));
    });
    service.setOverride(kRemove, [&](const sample::RecordedRequest &r) {
        removed.insert(r.field(QStringLiteral("inid")));
        return std::optional(answer(QJsonValue()));
    });
    auto *page = openPage<MoreExhColConVC>(QStringLiteral("401"), 20);
    EXPECT_EQ(page->listDM()->list.last().id, "5019");
    tap(row(page, 0)->cancelBtn());
    answerAlert(QStringLiteral("确定"));
    ASSERT_TRUE(
        waitUntil([&] { return settled(page) && page->listDM()->list.first().id == "5001"; }));
    EXPECT_EQ(page->listDM()->list.size(), 20);
    EXPECT_EQ(page->listDM()->list.last().id, "5020");
    const QStringList pages = sent(kList, QStringLiteral("start_page"));
    // Turning the requests into a set ignores how many there were and shows that page 0 was the
    // one asked for throughout.
    EXPECT_EQ(QSet<QString>(pages.begin(), pages.end()), QSet<QString>{"0"});
    service.clearOverrides(); // they hold this test's locals
}

TEST_F(MoreColCellTest, ARefusedRemovalToastsOnTheTableAndKeepsTheRow) {
    signIn();
    save({QStringLiteral("4201")});
    auto *page = openPage<MoreHallColConVC>(QStringLiteral("402"), 1);
    service.setOverride(kRemove, [](const sample::RecordedRequest &) {
        return std::optional(answer(QJsonValue(), 1, QStringLiteral("收藏不存在")));
    });
    // Counted before the removal, so that a reload after the refusal would show as one request
    // more.
    const auto lists = service.requests(kList).size();
    tap(row(page, 0)->cancelBtn());
    answerAlert(QStringLiteral("取消")); // looked up: the same text in Chinese
    tap(row(page, 0)->cancelBtn());
    answerAlert(QStringLiteral("确定"));
    ASSERT_TRUE(waitUntil([&] { return hudText(page->recentView()) == u"收藏不存在"; }));
    pump(100);
    EXPECT_EQ(service.requests(kList).size(), lists);
    EXPECT_EQ(rowsOf(page), 1);
}

TEST_F(MoreColCellTest, RemovalReportsOnceAndOnlyToADelegateThatListens) {
    signIn();
    save({QStringLiteral("4001"), QStringLiteral("4002")});
    InformListDM item;
    MoreExcColCell cell;
    CountingDelegate counting;
    cell.setDelegate(&counting);
    item.id = QStringLiteral("4001");
    cell.setListDM(item);
    cell.actionCancel();
    answerAlert(QStringLiteral("确定"));
    ASSERT_TRUE(waitUntil([&] { return counting.reports == 1; }));

    // A delegate without the message: removed on the service all the same.
    SilentDelegate silent;
    cell.setDelegate(&silent);
    item.id = QStringLiteral("4002");
    cell.setListDM(item);
    cell.actionCancel();
    answerAlert(QStringLiteral("确定"));
    // The silent delegate gives no sign when the reply comes, so the service's record is watched
    // instead. It is cumulative: the second request here, the third further down.
    ASSERT_TRUE(waitUntil([&] { return service.requests(kRemove).size() == 2; }));
    pump(100);
    EXPECT_EQ(counting.reports, 1);
    EXPECT_EQ(removedIds(), (QStringList{"4001", "4002"}));

    // A delegate gone before the reply is not called.
    item.id = QStringLiteral("x12");
    cell.setListDM(item);
    {
        // Lives just long enough to confirm the alert. It is destroyed at the end of the block,
        // before the reply is handled, so the cell must notice that its delegate has gone.
        CountingDelegate gone;
        cell.setDelegate(&gone);
        cell.actionCancel();
        answerAlert(QStringLiteral("确定"));
    }
    ASSERT_TRUE(waitUntil([&] { return service.requests(kRemove).size() == 3; }));
    pump(100);
    EXPECT_EQ(removedIds().last(), "0") << "an id that is not a number goes as 0";
}

TEST_F(MoreColCellTest, TheConfirmedIdIsTheOneShownWhenTheButtonWasTapped) {
    signIn();
    save({QStringLiteral("4001"), QStringLiteral("4002")});
    MoreExcColCell cell;
    InformListDM item;
    item.id = QStringLiteral("4001");
    cell.setListDM(item);
    cell.actionCancel();
    // A reload hands the row another item while the alert is open.
    item.id = QStringLiteral("4002");
    cell.setListDM(item);
    answerAlert(QStringLiteral("确定"));
    ASSERT_TRUE(waitUntil([&] { return !service.requests(kRemove).isEmpty(); }));
    // The id is fixed when the alert opens. Reading it on confirmation would remove 4002, an item
    // the user was not asked about.
    EXPECT_EQ(removedIds(), QStringList{"4001"});
}

TEST_F(MoreColCellTest, RowsShowTheirItem) {
    InformListDM item;
    item.id = QStringLiteral("1");
    item.title = QStringLiteral("标题");
    item.start_time = QStringLiteral("2024-10-15");
    item.end_time = QStringLiteral("2024-10-19");
    item.address = QStringLiteral("阅江中路");
    item.cate_name = QStringLiteral("演出");
    item.cash = QStringLiteral("800");

    MoreExcColCell fair;
    fair.setListDM(item);
    EXPECT_EQ(fair.nameLabel()->text(), QStringLiteral("标题"));
    EXPECT_EQ(fair.timeLabel()->text(), QStringLiteral("2024-10-15"));
    EXPECT_EQ(fair.endLabel()->text(), QStringLiteral("-2024-10-19"));
    // Reused for an item with a start only, or with no dates at all.
    InformListDM openEnded = item;
    // The same cell is filled again with less data, so a date left over from the earlier item
    // would show up in these checks.
    openEnded.end_time.clear();
    fair.setListDM(openEnded);
    EXPECT_EQ(fair.timeLabel()->text(), QStringLiteral("2024-10-15"));
    EXPECT_EQ(fair.endLabel()->text(), QString());
    fair.setListDM(InformListDM{});
    EXPECT_EQ(fair.timeLabel()->text(), QString());
    EXPECT_EQ(fair.endLabel()->text(), QString());

    MoreHailColCell venue;
    venue.setListDM(item);
    EXPECT_EQ(venue.addressLabel()->text(), QStringLiteral("阅江中路"));

    MoreArticelColCell article;
    // A new article cell shows a fixed text in this label until a record replaces it with the
    // category name; the label holds no time in this kind of row.
    EXPECT_EQ(article.timeLabel()->text(), QStringLiteral("商务中心"));
    article.setListDM(item);
    EXPECT_EQ(article.timeLabel()->text(), QStringLiteral("演出"));
    EXPECT_EQ(article.nameLabel()->text(), QStringLiteral("标题"));
    EXPECT_EQ(article.idStr(), "1");

    MoreTranColCell hire;
    hire.setListDM(item);
    EXPECT_EQ(hire.timeLabel()->text(), QStringLiteral("800元/日起"));
}

class MoreColCellEnglishTest : public MoreColCellTest {
protected:
    void SetUp() override {
        // The language is set before the base set-up so that the cells and alerts built afterwards
        // use English texts.
        language = QStringLiteral("en");
        MoreColCellTest::SetUp();
    }
};

TEST_F(MoreColCellEnglishTest, OnlyTheExhibitionRowKeepsItsChineseCancel) {
    struct Case {
        const char *name;
        // A function instead of a finished cell: the cell is then built inside the loop, and the
        // unique_ptr there deletes it before the next one is made.
        std::function<MoreColCell *()> make;
        QString cancel;
    };
    const Case cases[] = {
        {"exhibition", [] { return new MoreExcColCell; }, QStringLiteral("取消")},
        {"venue", [] { return new MoreHailColCell; }, QStringLiteral("Cancel")},
        {"article", [] { return new MoreArticelColCell; }, QStringLiteral("Cancel")},
        {"translation", [] { return new MoreTranColCell; }, QStringLiteral("Cancel")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MoreColCell> cell(c.make());
        cell->actionCancel();
        ui::AlertController *alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), QStringLiteral("Remove from your favourites?"));
        ASSERT_EQ(alert->actions().size(), 2);
        EXPECT_EQ(alert->actions().at(0).title, QStringLiteral("OK"));
        EXPECT_EQ(alert->actions().at(1).title, c.cancel);
        EXPECT_EQ(alert->actions().at(1).style, ui::AlertAction::Style::Cancel);
        // Answering with the case's own text closes the alert, so the next round finds the alert
        // of its own cell. As the choice is to cancel, no removal may reach the service.
        answerAlert(c.cancel);
    }
    EXPECT_TRUE(service.requests(kRemove).isEmpty());
}

} // namespace
