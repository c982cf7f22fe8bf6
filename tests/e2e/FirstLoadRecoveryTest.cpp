/*
 * Makes the first requests of a tab root fail, checks that the screen stands without content, then
 * takes the user's way back and waits for the content. The fixture counts down planned failures
 * per path and slot, looks up the live screens from the window's root, and performs the gestures:
 * a tap on the retry view or a pull on the home table. A table of cases runs through one loop,
 * which plants the failures before it reloads the app, so that the new screens' first loads meet
 * them. A last test covers the opposite side: a pull after a good load sends no further card
 * request.
 */
#include "FaultInjector.h"
#include "exhibition/ExhibitionViewController.h"
#include "home/HomeMainView.h"
#include "home/HomeViewController.h"
#include "kit/ui/ApplicationExtension.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Button.h"
#include "support/UiAppScreenTest.h"

#include <functional>
#include <memory>

using namespace testsupport;

namespace {

const QString kBanners = QStringLiteral("banner/banner-api/index");
// Both the home screen and the exhibitions tab ask this path and differ only in their seat_id, so
// a failure meant for one of them has to name its slot.
const QString kCategories = QStringLiteral("information/information-category-api/index");
const QString kCards = QStringLiteral("information/expense-api/index");

constexpr int kExhibitionTab = 1;

// Tab roots live as long as the app, so a first load that failed must leave the user a way back.
class FirstLoadRecoveryTest : public AppScreenTest {
public:
    // The first `count` requests of `path` (of the slot, when one is given) fail as a 500 does.
    void failFirst(const QString &path, int count, const QString &seat = {}) {
        // The lambda is not mutable and may be copied, so the count lives behind a shared pointer:
        // every copy takes from the same number.
        auto left = std::make_shared<int>(count);
        service.setOverride(
            path, [left, seat](const sample::RecordedRequest &r) -> std::optional<sample::Answer> {
                // A request of another slot passes without using up the count. With count 2 and
                // slot 4, a request of slot 5 goes through, the next two of slot 4 fail (2, 1, 0)
                // and the third of slot 4 goes through.
                if (*left == 0 || (!seat.isEmpty() && r.field(QStringLiteral("seat_id")) != seat))
                    return std::nullopt;
                --*left;
                return sample::FaultInjector::faulted(sample::Fault::ServerError, r, {}, 0);
            });
    }

    // Looked up anew on each call, because reloadApp builds new screens between the cases and a
    // kept pointer would go stale.
    ui::TabBarController *tabs() const {
        return qobject_cast<ui::TabBarController *>(window()->rootViewController());
    }

    // Null when the first tab is no navigation stack or its root is another screen: value(0) gives
    // null for an empty list, and qobject_cast passes null on.
    HomeViewController *home() const {
        auto *nav = qobject_cast<ui::NavigationController *>(tabs()->viewControllers().value(0));
        return nav ? qobject_cast<HomeViewController *>(nav->viewControllers().value(0)) : nullptr;
    }

    ExhibitionViewController *exhibitions() const {
        auto *nav = qobject_cast<ui::NavigationController *>(
            tabs()->viewControllers().value(kExhibitionTab));
        return nav ? qobject_cast<ExhibitionViewController *>(nav->viewControllers().value(0))
                   : nullptr;
    }

    // False while there is no home screen, so it can be polled during a reload. It tells only that
    // the refresh has ended, not that it brought anything; a failed load settles too.
    bool homeSettled() const {
        return home() && !home()->mainView()->tableView()->refreshHeader()->isRefreshing();
    }

    // Needs a home screen; conditions that use it ask homeSettled() first, and the && keeps this
    // call from running too early.
    int cardRows() const {
        return home()->mainView()->tableView()->numberOfRows(HomeMainView::CardRowsSection);
    }

    void openExhibitions() {
        tabs()->setSelectedIndex(kExhibitionTab);
        waitForAnimations();
    }

    // The user's pull on the home table, from its top.
    void pullHome() {
        // A refresh still running from the load must end first, or its end could be taken for the
        // end of the pull's own.
        ASSERT_WAIT([&] { return homeSettled(); });
        ui::TableView *table = home()->mainView()->tableView();
        // The drag starts in the middle of the table's width, 150 below its top, and ends 300
        // further down, at 450. The point is mapped because drag takes window coordinates.
        const QPoint top = table->mapTo(window(), QPoint(table->width() / 2, 150));
        drag(window(), top, top + QPoint(0, 300));
        ASSERT_WAIT([&] { return homeSettled(); });
    }

    // The retry view may not exist before the first failure is shown, so both its presence and its
    // visibility are waited for.
    void tapRetry() {
        ASSERT_WAIT(
            [&] { return exhibitions()->retryView() && exhibitions()->retryView()->isVisible(); });
        tap(exhibitions()->retryView());
    }
};

TEST_F(FirstLoadRecoveryTest, AFailedFirstLoadOfATabRootComesBackByTheScreensWayBack) {
    // The steps of one case in the order the loop runs them. Each takes the fixture as an
    // argument, which lets the table be built from lambdas without captures.
    struct Case {
        const char *name;
        std::function<void(FirstLoadRecoveryTest *)> fail;
        std::function<void(FirstLoadRecoveryTest *)> open;
        std::function<bool(FirstLoadRecoveryTest *)> failedShows;
        std::function<void(FirstLoadRecoveryTest *)> wayBack;
        std::function<bool(FirstLoadRecoveryTest *)> contentShown;
    };
    const auto exhibitionFailed = [](FirstLoadRecoveryTest *t) {
        ExhibitionViewController *screen = t->exhibitions();
        return screen && screen->titles().isEmpty() && screen->retryView() &&
               screen->retryView()->isVisible();
    };
    // Runs only after exhibitionFailed has held, so the screen and its retry view are already
    // there and need no null check.
    const auto exhibitionShown = [](FirstLoadRecoveryTest *t) {
        ExhibitionViewController *screen = t->exhibitions();
        return !screen->titles().isEmpty() && screen->menuController()->menuBar()->count() > 0 &&
               !screen->retryView()->isVisible();
    };
    const auto noCards = [](FirstLoadRecoveryTest *t) {
        return t->homeSettled() && t->cardRows() == 0;
    };
    const Case cases[] = {
        {"exhibitions tab, categories failed: a tap on the empty area",
         [](auto *t) { t->failFirst(kCategories, 1, QStringLiteral("4")); },
         [](auto *t) { t->openExhibitions(); }, exhibitionFailed, [](auto *t) { t->tapRetry(); },
         exhibitionShown},
        {"exhibitions tab, banners and categories failed: the tap brings both",
         [](auto *t) {
             // Each path gets its own count, so one failure of the banners does not spend the one
             // planned for the categories.
             t->failFirst(kBanners, 1, QStringLiteral("4"));
             t->failFirst(kCategories, 1, QStringLiteral("4"));
         },
         [](auto *t) { t->openExhibitions(); }, exhibitionFailed, [](auto *t) { t->tapRetry(); },
         [exhibitionShown](auto *t) {
             return exhibitionShown(t) && !t->exhibitions()->banners().isEmpty();
         }},
        {"exhibitions tab, a second failure offers the tap again",
         [](auto *t) { t->failFirst(kCategories, 2, QStringLiteral("4")); },
         [](auto *t) { t->openExhibitions(); }, exhibitionFailed,
         [exhibitionFailed](auto *t) {
             // The first load spends one of the two failures and this tap the other, so it is the
             // second tap that gets an answer.
             t->tapRetry();
             ASSERT_WAIT([&] { return exhibitionFailed(t); });
             t->tapRetry();
         },
         exhibitionShown},
        {"home card section, its categories failed: the home pull",
         [](auto *t) { t->failFirst(kCategories, 1, QStringLiteral("5")); }, [](auto *) {}, noCards,
         [](auto *t) { t->pullHome(); }, [](auto *t) { return t->cardRows() > 0; }},
        {"home card section, its first cards failed: the home pull",
         [](auto *t) { t->failFirst(kCards, 1); }, [](auto *) {}, noCards,
         [](auto *t) { t->pullHome(); }, [](auto *t) { return t->cardRows() > 0; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The failures have to be in place before the reload, whose new screens send the first
        // requests.
        c.fail(this);
        delegate->reloadApp();
        waitForAnimations();
        releasePending();
        c.open(this);
        // Without this wait a load that never failed would pass as a recovery.
        ASSERT_WAIT([&] { return c.failedShows(this); });
        c.wayBack(this);
        EXPECT_WAIT([&] { return c.contentShown(this); }, 10000);
        // A count that was not used up would otherwise fail requests of the next case.
        service.clearOverrides();
    }
}

// Once the card section has loaded, a pull leaves it as it is.
TEST_F(FirstLoadRecoveryTest, APullDoesNotReloadACardSectionThatLoaded) {
    ASSERT_WAIT([&] { return homeSettled() && cardRows() > 0; });
    // Counted once rows are shown, so the first load's own requests stand on both sides of the
    // comparison.
    const qsizetype cardRequests = sent(kCards, QStringLiteral("cate_id")).size();
    pullHome();
    EXPECT_EQ(sent(kCards, QStringLiteral("cate_id")).size(), cardRequests);
}

} // namespace
