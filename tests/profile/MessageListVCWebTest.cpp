/*
 * Runs one scenario under two interface languages: tapping a message that carries an address or an
 * HTML body opens the web screen. The list gets both messages from an overridden answer, and the
 * web screen is popped after each tap so that the next row can be tapped. The title is expected in
 * Chinese in both runs.
 */
#include "MoreCollectionTest.h"

#include "kit/web/QZWebViewVC.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/web/WebEngine.h"
#include "profile/messages/MessageListVC.h"

#include <QJsonArray>

using namespace testsupport;

namespace {

const QString kNotices = QStringLiteral("notice/notice-api/index");

class MessageListVCWebTest : public MoreCollectionTest,
                             public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override {
        // The language has to be chosen before the base set-up, which prepares the fixture with
        // it.
        language = QString::fromLatin1(GetParam());
        MoreCollectionTest::SetUp();
    }
};

TEST_P(MessageListVCWebTest, AddressAndHtmlMessagesOpenTheWebPageTitledAsTheyStand) {
    signIn();
    const QString page = baseUrl() + QStringLiteral("/pages/zh/info/4001.html");
    const QJsonArray rows{
        QJsonObject{{"notice_id", "1"}, {"title", "a"}, {"link_type", 2}, {"param", page}},
        QJsonObject{{"notice_id", "2"}, {"title", "b"}, {"link_type", 3}, {"content", "<p>x</p>"}},
    };
    service.setOverride(kNotices, [rows](const sample::RecordedRequest &) {
        return std::optional(answer(QJsonObject{{"total_pages", 2}, {"list", rows}}));
    });
    auto *list = push(new MessageListVC);
    ASSERT_TRUE(waitUntil([&] {
        return !list->tableView()->refreshHeader()->isRefreshing() && list->listData().size() == 2;
    }));
    list->view()->layoutIfNeeded();
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        tap(list->tableView()->cellForRow({0, row}));
        waitForAnimations();
        auto *web = qobject_cast<QZWebViewVC *>(nav->topViewController());
        ASSERT_TRUE(web);
        EXPECT_EQ(web->title(), QStringLiteral("消息详情"));
        // Link type 2 takes its page from param, so the address can be compared; type 3 brings its
        // HTML in content and has no address to check.
        if (row == 0) {
            EXPECT_EQ(web->webUrl(), page);
        }
        nav->popViewController(false);
        waitForAnimations();
        list->view()->layoutIfNeeded();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MessageListVCWebTest, ::testing::Values("zh-Hans", "en"),
                         [](const auto &info) {
                             // GoogleTest does not accept a hyphen in a parameter name, so zh-Hans
                             // cannot serve as one; the first letter picks a plain word instead.
                             return std::string(info.param[0] == 'e' ? "English" : "Chinese");
                         });

} // namespace
