/*
 * Walks through the profile home screen signed out, signed in and after the token is gone, and
 * through good, failed and empty profile replies. Signing in comes before profileHome() where a
 * profile is wanted, and the tests then wait for the header or the held record to fill before they
 * act. Entries are judged by the class of the screen on top, and refusals by the login requests
 * collected in presented. Since the entries sit on the home screen, backToHome() must run between
 * two of them.
 */
#include "ProfileScreenTest.h"

#include "platform/ui/core/Screen.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Label.h"
#include "profile/MoreHeaderView.h"

using namespace testsupport;

namespace {

const QString kViewPath = QStringLiteral("usermember/user-api/view");

class MoreViewControllerTest : public ProfileScreenTest {
protected:
    // Looking also acts: openProfileTab() selects the profile tab and waits for animations before
    // the stack is read. The class name comes from the meta object, which spares an include for
    // each screen opened.
    QString topClass() {
        ui::ViewController *top = openProfileTab()->topViewController();
        return top ? QString::fromLatin1(top->metaObject()->className()) : QString();
    }
    void backToHome() {
        ui::NavigationController *nav = openProfileTab();
        nav->popToRootViewController(false);
        waitForAnimations();
        releasePending();
    }
};

TEST_F(MoreViewControllerTest, SignedOutTheHeaderAsksForALoginAndOnlyTheLanguageRowOpens) {
    MoreViewController *home = profileHome();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->vHeader()->editBtn()->title(), "点击登录");
    EXPECT_TRUE(home->vHeader()->userLabel()->text().isEmpty());
    // There is no pull to refresh while signed out, which fits the last check: no profile request
    // was made at all.
    EXPECT_EQ(home->bgScrollView()->refreshHeader(), nullptr);
    EXPECT_EQ(rowTitle(home->tableView(), 0), "语言设置");
    EXPECT_EQ(rowTitle(home->tableView(), 3), "系统设置");

    tap(home->vHeader()->btnMessage());
    tap(home->vHeader()->editBtn());
    for (int row : {1, 2, 3})
        tapRow(home->tableView(), row);
    // Two header buttons and rows 1 to 3 make five requests for a login, and none of them pushed a
    // screen.
    EXPECT_EQ(presented.size(), 5);
    EXPECT_EQ(openProfileTab()->viewControllers().size(), 1);

    tapRow(home->tableView(), 0);
    EXPECT_EQ(topClass(), "MoreLanguageController");
    EXPECT_TRUE(service.requests(kViewPath).isEmpty());
}

TEST_F(MoreViewControllerTest, SignedInTheProfileFillsTheHeaderAndEveryEntryOpens) {
    signIn();
    MoreViewController *home = profileHome();
    ASSERT_NE(home, nullptr);
    // The name is filled in by the profile reply, so the checks that follow have to wait for it.
    ASSERT_TRUE(waitUntil([&] { return !home->vHeader()->userLabel()->text().isEmpty(); }));
    EXPECT_EQ(home->vHeader()->userLabel()->text(), "示例访客");
    EXPECT_EQ(home->vHeader()->editBtn()->title(), "点击编辑");
    EXPECT_EQ(home->dmInfo().uid, "10001");
    EXPECT_FALSE(home->bgScrollView()->refreshHeader()->isRefreshing());
    EXPECT_FALSE(service.requests(kViewPath).isEmpty());
    EXPECT_EQ(home->tableView()->data().value(0)->cellItems.size(), 4);

    // The action is a function because the entries are of two kinds, header buttons and table
    // rows. The language row is not listed, as the signed-out test opens it.
    struct Case {
        std::function<void()> tap;
        QString opens;
    } cases[] = {
        {[&] { tap(home->vHeader()->btnMessage()); }, "MessageListVC"},
        {[&] { tap(home->vHeader()->editBtn()); }, "MorePersonalVC"},
        {[&] { tapRow(home->tableView(), 1); }, "MoreCollectionController"},
        {[&] { tapRow(home->tableView(), 2); }, "MoreCouponController"},
        {[&] { tapRow(home->tableView(), 3); }, "MoreSettingVC"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.opens.toStdString());
        c.tap();
        waitForAnimations();
        EXPECT_EQ(topClass(), c.opens);
        backToHome();
    }
    EXPECT_TRUE(presented.isEmpty());
}

TEST_F(MoreViewControllerTest, AfterTheSessionEndsTheGatedEntriesOpenNothing) {
    signIn();
    MoreViewController *home = profileHome();
    ASSERT_TRUE(waitUntil([&] { return !home->dmInfo().uid.isEmpty(); }));
    tapRow(home->tableView(), 3); // opened once while signed in
    backToHome();

    // Clears just the token and leaves the screens as they are. The header still says 点击编辑, so the
    // gate has to look at the account at the moment of the tap and not at what the header shows,
    // nor at the fact that row 3 opened earlier.
    AccountManager::shared().account().accessToken.clear();
    tap(home->vHeader()->editBtn());
    tapRow(home->tableView(), 3);
    tapRow(home->tableView(), 1);
    EXPECT_EQ(home->vHeader()->editBtn()->title(), "点击编辑");
    // One for the edit button and one for each of the two rows.
    EXPECT_EQ(presented.size(), 3);
    EXPECT_EQ(openProfileTab()->viewControllers().size(), 1);
}

// The bell, avatar and name stand where the header lays them out at rest, signed in or out, and
// again after a pull; the bell stays clear of the status bar.
TEST_F(MoreViewControllerTest, TheHeaderKeepsItsPlaceSignedInOutAndAfterAPull) {
    // Measures the tops in window coordinates, so an offset left behind by a pull shows up;
    // positions inside the header would hide it. The bell comes first in the list, which the
    // status bar check relies on.
    const auto place = [this](MoreViewController *home) {
        home->view()->layoutIfNeeded();
        MoreHeaderView *header = home->vHeader();
        QList<int> ys;
        for (const QWidget *w : {static_cast<const QWidget *>(header->btnMessage()),
                                 static_cast<const QWidget *>(header->iconImg()),
                                 static_cast<const QWidget *>(header->userLabel())})
            ys << w->mapTo(window(), QPoint(0, 0)).y();
        return ys;
    };
    const QList<int> signedOut = place(profileHome());
    EXPECT_GE(signedOut.first(), ui::Screen::kStatusBarHeight);

    signIn();
    MoreViewController *home = profileHome();
    ASSERT_TRUE(waitUntil([&] { return home->vHeader()->userLabel()->text() == "示例访客"; }));
    // The name can be there while the refresh header is still open, so the end of the refresh and
    // its animation are both waited for; otherwise the positions could be taken in mid-movement.
    ASSERT_TRUE(waitUntil([&] { return !home->bgScrollView()->refreshHeader()->isRefreshing(); }));
    waitForAnimations();
    EXPECT_EQ(place(home), signedOut);
    home->bgScrollView()->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return !home->bgScrollView()->refreshHeader()->isRefreshing(); }));
    waitForAnimations();
    EXPECT_EQ(place(home), signedOut);
}

TEST_F(MoreViewControllerTest, AFailedPullShowsTheMessageAndKeepsTheHeader) {
    signIn();
    MoreViewController *home = profileHome();
    ASSERT_TRUE(waitUntil([&] { return home->vHeader()->userLabel()->text() == "示例访客"; }));
    // Set after the first load has filled the header, so the failure hits the pull alone and there
    // is a name that could be lost.
    failPath(kViewPath, QStringLiteral("服务繁忙"));
    const auto before = service.requests(kViewPath).size();
    home->bgScrollView()->refreshHeader()->beginRefreshing();
    ASSERT_TRUE(waitUntil([&] { return hudText(home->view()) == "服务繁忙"; }));
    EXPECT_FALSE(home->bgScrollView()->refreshHeader()->isRefreshing());
    EXPECT_EQ(home->vHeader()->userLabel()->text(), "示例访客");
    // Exactly one more request: a failed pull is not repeated on its own.
    EXPECT_EQ(service.requests(kViewPath).size(), before + 1);
}

TEST_F(MoreViewControllerTest, ASuccessWithoutDataShowsThePlaceholderAndNoName) {
    // Installed before signing in, so the first profile request already gets this answer. An
    // errcode of 0 makes it a success, yet data is null, so there is no record to read a name or
    // an avatar from.
    service.setOverride(kViewPath, [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(
            sample::Answer{200, R"({"errcode":0,"errmsg":"","data":null})", "application/json"});
    });
    signIn();
    MoreViewController *home = profileHome();
    ASSERT_TRUE(waitUntil([&] { return !home->bgScrollView()->refreshHeader()->isRefreshing(); }));
    EXPECT_TRUE(home->vHeader()->userLabel()->text().isEmpty());
    EXPECT_TRUE(home->vHeader()->iconImg()->imageUrl().isEmpty());
    // An image without an address is the placeholder; a blank view would fail here.
    EXPECT_FALSE(home->vHeader()->iconImg()->image().isNull());
}

} // namespace
