/*
 * Drives the message list screen on a navigation stack, with overridden or sample answers from the
 * notice service, and checks both what it shows and which requests it sent. A typical test signs
 * in, sets the answer, pushes the list and waits for its first load, because pushing is what
 * starts that load. It may then swap the answer before asking for another page or a refresh, which
 * is how failures and late replies are staged.
 */
#include "MoreCollectionTest.h"

#include "platform/ui/lists/TableView.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/scrolling/LoadMoreFooter.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Label.h"
#include "profile/messages/MessageDetailVC.h"
#include "profile/messages/MessageListCell.h"
#include "profile/messages/MessageListVC.h"

#include <QJsonArray>

using namespace testsupport;

namespace {

const QString kNotices = QStringLiteral("notice/notice-api/index");
const QString kSetRead = QStringLiteral("notice/notice-api/set-read");

QJsonObject message(int n, int linkType = 1, bool read = false) {
    return {{"notice_id", QString::number(n)},
            {"title", QStringLiteral("消息%1").arg(n)},
            {"remark", QStringLiteral("摘要%1").arg(n)},
            {"create_time", "2024-10-15 09:00:00"},
            {"type", "1"},
            {"is_read", read ? 1 : 0},
            {"link_type", linkType}};
}

class MessageListVCTest : public MoreCollectionTest {
protected:
    // Answers the list from `rows`, cut in pages as the request asks, with `total` rows in all.
    void serve(const QJsonArray &rows, int total, int delayMs = 0) {
        service.setOverride(kNotices, [rows, total, delayMs](const sample::RecordedRequest &r) {
            // start_page counts from 0 and a page holds 20 rows. With 35 rows, page 1 starts at
            // index 20 and the loop stops after 34, giving 15 rows; a start past the end gives an
            // empty page.
            const int start = r.field(QStringLiteral("start_page")).toInt() * 20;
            QJsonArray page;
            for (int i = start; i < rows.size() && i < start + 20; ++i)
                page.append(rows.at(i));
            // total_pages carries the number of rows, not of pages. It is passed apart from the
            // rows, so a test can announce 35 while handing over 20.
            return std::optional(answer(QJsonObject{{"total_pages", total}, {"list", page}}, 0,
                                        QStringLiteral("ok"), delayMs));
        });
    }
    static QJsonArray messages(int count, int from = 1) {
        QJsonArray rows;
        for (int i = 0; i < count; ++i)
            rows.append(message(from + i));
        return rows;
    }
    MessageListVC *open(int rows) {
        auto *list = push(new MessageListVC);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value, so after
        // a timeout the list is still returned and the test goes on. The row count is part of the
        // wait, as a list that has not begun to load would look idle too.
        EXPECT_TRUE(waitUntil([&] { return idle(list) && list->listData().size() == rows; }));
        list->view()->layoutIfNeeded();
        return list;
    }
    // A missing footer counts as idle, since the list drops it once it holds the full total.
    static bool idle(MessageListVC *list) {
        ui::LoadMoreFooter *footer = list->tableView()->loadMoreFooter();
        return !list->tableView()->refreshHeader()->isRefreshing() &&
               (!footer || !footer->isRefreshing());
    }
    static void loadMore(MessageListVC *list) {
        ASSERT_TRUE(list->tableView()->loadMoreFooter());
        list->tableView()->loadMoreFooter()->beginRefreshing();
    }
    QStringList pagesSent() const { return sent(kNotices, QStringLiteral("start_page")); }
};

TEST_F(MessageListVCTest, PagesOnWhileFewerRowsThanTotalAreHeld) {
    signIn();
    serve(messages(35), 35);
    MessageListVC *list = open(20);
    EXPECT_EQ(list->title(), QStringLiteral("系统消息"));
    const sample::RecordedRequest first = service.requests(kNotices).first();
    EXPECT_EQ(first.form().value(QStringLiteral("type_arr[]")), QStringList{"1"});
    EXPECT_EQ(first.field(QStringLiteral("pages")), "20");
    EXPECT_EQ(first.field(QStringLiteral("token")), AccountManager::shared().account().accessToken);

    loadMore(list);
    ASSERT_TRUE(waitUntil([&] { return idle(list) && list->listData().size() == 35; }));
    // Index 20 is the first row of the second page, so id 21 shows that the page was added after
    // rows 1 to 20 and did not replace them.
    EXPECT_EQ(list->listData().at(20).notice_id, "21");
    EXPECT_FALSE(list->tableView()->loadMoreFooter());
    EXPECT_EQ(pagesSent(), (QStringList{"0", "1"}));

    // A pull shows the first page only; the next page asked for is 1 again.
    list->tableView()->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return idle(list) && list->listData().size() == 20; }));
    loadMore(list);
    ASSERT_TRUE(waitUntil([&] { return idle(list) && list->listData().size() == 35; }));
    EXPECT_EQ(pagesSent(), (QStringList{"0", "1", "0", "1"}));
}

TEST_F(MessageListVCTest, FooterOnlyWhileMoreRowsExist) {
    signIn();
    struct Case {
        const char *name;
        int rows;
        int total;
        bool footer;
    };
    // The second case is the boundary: a full page of 20 does not by itself mean there is more, as
    // the footer follows the rows held against the total.
    const Case cases[] = {
        {"empty", 0, 0, false},
        {"a full page of all there is", 20, 20, false},
        {"more to come", 20, 35, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        serve(messages(c.rows), c.total);
        MessageListVC *list = open(c.rows);
        EXPECT_EQ(list->tableView()->numberOfRows(0), c.rows);
        EXPECT_EQ(list->tableView()->loadMoreFooter() != nullptr, c.footer);
        nav->popViewController(false);
        waitForAnimations();
    }
}

TEST_F(MessageListVCTest, AFailedPageKeepsRowsAndFooter) {
    signIn();
    serve(messages(35), 35);
    MessageListVC *list = open(20);
    service.setOverride(kNotices, [](const sample::RecordedRequest &) {
        return std::optional(answer(QJsonValue(), 1, QStringLiteral("消息服务繁忙")));
    });
    loadMore(list);
    ASSERT_TRUE(waitUntil([&] { return hudText(list->view()) == u"消息服务繁忙"; }));
    EXPECT_TRUE(idle(list));
    EXPECT_EQ(list->listData().size(), 20);
    ASSERT_TRUE(list->tableView()->loadMoreFooter());
    // The index stays at the last page received, so the refused page is not counted as held.
    EXPECT_EQ(list->pageIndex(), 0);
}

TEST_F(MessageListVCTest, APageAskedForBeforeARefreshIsDropped) {
    signIn();
    serve(messages(35), 35);
    MessageListVC *list = open(20);
    // The second page is slow; a pull overtakes it.
    QJsonArray rows = messages(35);
    service.setOverride(kNotices, [rows](const sample::RecordedRequest &r) {
        const bool second = r.field(QStringLiteral("start_page")) == u"1";
        QJsonArray page;
        for (int i = second ? 20 : 0; i < rows.size() && i < (second ? 40 : 20); ++i)
            page.append(rows.at(i));
        return std::optional(answer(QJsonObject{{"total_pages", 35}, {"list", page}}, 0,
                                    QStringLiteral("ok"), second ? 600 : 0));
    });
    loadMore(list);
    list->tableView()->refreshHeader()->beginRefreshing();
    // The three requests are the first load, page 1 and the pull. Counting them shows that the
    // slow page was really asked for. The 900 ms that follow outlast its 600 ms delay, so its
    // answer has arrived before the checks; had it been appended, there would be 35 rows.
    ASSERT_TRUE(waitUntil([&] { return service.requests(kNotices).size() == 3; }));
    pump(900);
    EXPECT_TRUE(idle(list));
    EXPECT_EQ(list->listData().size(), 20);
    EXPECT_EQ(list->pageIndex(), 0);
}

// A reload on return that answers after a later pull must not put its rows back over the
// pull's.
TEST_F(MessageListVCTest, AnEarlierRefreshAnsweringLastIsDropped) {
    signIn();
    serve(messages(2), 2);
    MessageListVC *list = open(2);
    int asked = 0;
    service.setOverride(kNotices, [&asked](const sample::RecordedRequest &) {
        // Counting starts after the opening load, which serve answered. Request 1 is thus the
        // reload and brings one row, id 100, after 600 ms; the next is the pull and brings ids 200
        // to 202 at once.
        const bool earlier = ++asked == 1;
        QJsonArray page;
        for (int i = 0; i < (earlier ? 1 : 3); ++i)
            page.append(message(earlier ? 100 + i : 200 + i));
        return std::optional(answer(QJsonObject{{"total_pages", page.size()}, {"list", page}}, 0,
                                    QStringLiteral("ok"), earlier ? 600 : 0));
    });
    list->loadListData(true);
    list->tableView()->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return list->listData().size() == 3; }));
    // Three rows show that the pull has landed; this wait then runs past the reload's delay. A
    // late reload that got through would leave one row with id 100.
    pump(900);
    EXPECT_TRUE(idle(list));
    ASSERT_EQ(list->listData().size(), 3);
    EXPECT_EQ(list->listData().first().notice_id, u"200");
}

TEST_F(MessageListVCTest, RowsMarkUnreadMessages) {
    signIn();
    serve(QJsonArray{message(1, 1, false), message(2, 1, true)}, 2);
    MessageListVC *list = open(2);
    struct Case {
        int row;
        bool dot;
        QColor title;
    };
    for (const Case &c :
         {Case{0, true, QColor(53, 53, 53)}, Case{1, false, QColor(146, 146, 146)}}) {
        SCOPED_TRACE(c.row);
        auto *cell = qobject_cast<MessageListCell *>(list->tableView()->cellForRow({0, c.row}));
        ASSERT_TRUE(cell);
        // isHidden reads the dot's own flag, so unlike isVisible it does not depend on whether the
        // parents are on screen.
        EXPECT_EQ(cell->vBadge()->isHidden(), !c.dot);
        EXPECT_EQ(cell->labTitle()->textColor(), c.title);
        EXPECT_EQ(cell->labTime()->textColor(), c.title);
        EXPECT_EQ(cell->labSubTitle()->textColor(), QColor(119, 119, 119));
        EXPECT_EQ(cell->labSubTitle()->text(), QStringLiteral("摘要%1").arg(c.row + 1));
        EXPECT_EQ(cell->labTime()->text(), QStringLiteral("2024-10-15 09:00:00"));
    }
}

TEST_F(MessageListVCTest, APlainMessageOpensAndTheListReloadsOnReturn) {
    signIn();
    // The sample service's own messages: a tap marks one read there.
    MessageListVC *list = push(new MessageListVC);
    ASSERT_TRUE(waitUntil([&] { return idle(list) && !list->listData().isEmpty(); }));
    list->view()->layoutIfNeeded();
    // The sample data decides where an unread message of link type 1 stands, so it is searched
    // for; -1 means none was found and ends the test at the assertion below.
    int row = -1;
    for (int i = 0; i < list->listData().size() && row < 0; ++i) {
        if (list->listData().at(i).link_type == 1 && !list->listData().at(i).is_read)
            row = i;
    }
    ASSERT_GE(row, 0);
    const MessageDM tapped = list->listData().at(row);
    list->tableView()->scrollToRow({0, row}, ui::TableView::ScrollPosition::Middle, false);
    tap(list->tableView()->cellForRow({0, row}));
    waitForAnimations();
    auto *detail = qobject_cast<MessageDetailVC *>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->title(), tapped.title);
    EXPECT_EQ(detail->labContent()->text(), tapped.remark);
    EXPECT_GT(detail->vScroll()->contentSize().height(), 40);
    EXPECT_EQ(sent(kSetRead, QStringLiteral("notice_id")), QStringList{tapped.notice_id});
    const auto lists = service.requests(kNotices).size();

    nav->popViewController(false);
    waitForAnimations();
    ASSERT_TRUE(waitUntil([&] { return service.requests(kNotices).size() == lists + 1; }));
    EXPECT_EQ(pagesSent().last(), "0");
    // A recorded request does not mean its rows have arrived, so the wait is on the read flag
    // itself. The old index still finds the message because reading it does not move it.
    ASSERT_TRUE(waitUntil([&] { return idle(list) && list->listData().at(row).is_read; }));
    EXPECT_FALSE(list->tableView()->refreshHeader()->isRefreshing());
}

TEST_F(MessageListVCTest, OtherLinkTypesAreMarkedReadAndOpenNothing) {
    signIn();
    serve(QJsonArray{message(7, 0), message(8, 4)}, 2);
    MessageListVC *list = open(2);
    const auto lists = service.requests(kNotices).size();
    for (int row : {0, 1}) {
        tap(list->tableView()->cellForRow({0, row}));
        waitForAnimations();
        EXPECT_EQ(nav->topViewController(), list);
    }
    ASSERT_TRUE(waitUntil([&] { return service.requests(kSetRead).size() == 2; }));
    EXPECT_EQ(sent(kSetRead, QStringLiteral("notice_id")), (QStringList{"7", "8"}));
    // Nothing signals that a reload did not happen, so events run a little longer before the count
    // is compared with the one taken before the taps.
    pump(100);
    EXPECT_EQ(service.requests(kNotices).size(), lists);
}

} // namespace
