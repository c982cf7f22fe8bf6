/*
 * Walks through the card detail screen as a user would: a native header above a web page, with
 * buttons that depend on how the screen was opened. Type 10 is browsing, which offers claiming;
 * type 0 is one of the user's own cards, which offers its code and its removal once the details
 * have loaded. Tests open the screen directly or through the lists, wait for the reply, then tap
 * and compare the recorded requests with what is shown. Answers can be replaced per path, which
 * fixes the held state, the web page or a failure before the screen asks for it.
 */
#include "CardScreenTest.h"

#include "app/components/WebDetailPage.h"
#include "card/CardCodeView.h"
#include "card/CardDetailController.h"
#include "card/CardDetailsHeadView.h"
#include "card/CardListController.h"
#include "card/CardMainController.h"
#include "card/MoreCouponController.h"
#include "card/MoreCouponListController.h"
#include "card/paging/CardConController.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/web/WebView.h"

#include <QApplication>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class CardDetailControllerTest : public CardScreenTest {
protected:
    // Only the id is filled in, as the rest comes from the service. Id and type are set before the
    // push, which starts loading. The screen is returned at once, so tests that need the details
    // call loaded() next.
    CardDetailController *open(const QString &id, qint64 expendType) {
        InformExpendDM card;
        card.id = id;
        auto *detail = new CardDetailController;
        detail->setExpendDM(card);
        detail->setExpendType(expendType);
        push(detail);
        return detail;
    }
    // informDM() stays empty until a reply has been taken in, so this does not suit tests in which
    // loading fails.
    bool loaded(CardDetailController *detail) {
        return waitUntil([&] { return detail->informDM().has_value(); }) && waitForAnimations();
    }
    void serveDetail(qint64 isCollect) {
        // `isCollect` is captured by value because the handler runs after this function has
        // returned. The answer is card 3 whatever id was asked for, and its `param` leads to the
        // page that some tests replace too.
        service.setOverride(kInfoPath, [isCollect](const sample::RecordedRequest &) {
            return std::optional<sample::Answer>(sample::Answer{
                200,
                QStringLiteral(R"({"errcode":0,"errmsg":"","data":{"list":[{"id":"3","name":"卡",)"
                               R"("param":"pages/card/3","is_collect":%1}]}})")
                    .arg(isCollect)
                    .toUtf8(),
                "application/json"});
        });
    }
    // Taps the first card of "my coupons" (already pushed as `mine`) and gives the screen it opens.
    CardDetailController *tapFirstOwnCard(MoreCouponController *mine) {
        // The menu's first page may not exist yet right after the push.
        if (!waitUntil([&] { return mine->menuController()->pageAt(0); }))
            return nullptr;
        auto *received =
            qobject_cast<MoreCouponListController *>(mine->menuController()->pageAt(0));
        // Waits for exactly one row, so the service must hold a single card for this user.
        // Animations have to end before the tap, or the row may still be moving.
        if (!received || !waitUntil([&] { return received->tableView()->numberOfRows(0) == 1; }) ||
            !waitForAnimations())
            return nullptr;
        received->tableView()->layoutIfNeeded();
        tap(received->tableView()->cellForRow({0, 0}));
        if (!waitForAnimations())
            return nullptr;
        // Null when the tap opened some other screen or none.
        return qobject_cast<CardDetailController *>(top());
    }
    // Null when the topmost screen is not an alert.
    ui::AlertController *alert() const {
        return qobject_cast<ui::AlertController *>(window->topLevelViewController());
    }
};

TEST_F(CardDetailControllerTest, BrowsingShowsTheHeaderAndPageAndOffersOnlyClaiming) {
    CardDetailController *detail = open(QStringLiteral("2"), 10);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    // Claiming is offered before the details have arrived.
    EXPECT_TRUE(detail->clickBtn()->isEnabled());
    EXPECT_EQ(detail->clickBtn()->currentTitle(), QStringLiteral("点击领券"));
    ASSERT_TRUE(loaded(detail));
    ASSERT_EQ(service.requests(kInfoPath).size(), 1);
    EXPECT_EQ(service.requests(kInfoPath)[0].field("id"), "2");
    CardDetailsHeadView *header = detail->detailView();
    EXPECT_EQ(header->nameLabel()->text(), QStringLiteral("小笼包立减十元"));
    EXPECT_EQ(header->endLabel()->text(), QStringLiteral("有效时间：2030-12-31"));
    EXPECT_TRUE(header->phoneLabel()->text().startsWith(QStringLiteral("电话：")));
    EXPECT_TRUE(header->addressLabel()->text().startsWith(QStringLiteral("地址：")));
    // The expected address is built from the loaded card by the page's own helper, then checked to
    // lie on the test service.
    const QUrl page = WebDetailPage::pageUrl(detail->informDM()->param);
    EXPECT_TRUE(page.toString().startsWith(baseUrl() + u'/'));
    // Starting the web engine and loading a page can take long, hence the generous limit.
    EXPECT_TRUE(waitUntil([&] { return detail->page()->webView()->url() == page; }, 30000));
    // The inset keeps room above the page for the header, which scrolls along with it.
    EXPECT_EQ(detail->page()->pageView()->contentInset().top(), 303);
    EXPECT_EQ(detail->clickBtn()->size(), QSize(180, 60));
    // QRect::bottom() is top + height - 1, so 1 is added to get the real edge, 25 above the end of
    // the view.
    EXPECT_EQ(detail->clickBtn()->geometry().bottom() + 1, detail->view()->height() - 25);
    EXPECT_EQ(detail->deleateBtn(), nullptr);
    EXPECT_EQ(detail->codeBtn(), nullptr);

    // Nobody is signed in, so the tap brings up another screen and sends no claim.
    tap(detail->clickBtn());
    pump(200);
    EXPECT_EQ(presented.size(), 1);
    EXPECT_TRUE(service.requests(kClaimPath).isEmpty());

    tap(header->returnBtn());
    waitForAnimations();
    EXPECT_EQ(nav->viewControllers().size(), 1);
    // The detail screen hides the navigation bar, so leaving it has to bring the bar back.
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

TEST_F(CardDetailControllerTest, AWidePageIsFittedToTheWidthAndCannotBeZoomed) {
    serveDetail(0);
    // This is the path given by `param` in the details served above. The body has no margin, so
    // the page is exactly 750 wide.
    service.setOverride(QStringLiteral("pages/card/3"), [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(sample::Answer{
            200, "<body style='margin:0'><div style='width:750px;height:2000px'></div></body>",
            "text/html; charset=utf-8"});
    });
    CardDetailController *detail = open(QStringLiteral("3"), 10);
    ASSERT_TRUE(loaded(detail));
    ui::WebView *web = detail->page()->webView();
    // A 750 wide page in a 375 wide view needs a factor of 0.5.
    const qreal fitted = 375.0 / 750.0;
    ASSERT_TRUE(waitUntil([&] { return qAbs(web->zoomFactor() - fitted) < 0.01; }, 30000))
        << web->zoomFactor();

    // The web view may pass its input to an inner widget, reached through the focus proxy. Without
    // one the content view gets the event itself.
    QWidget *surface = web->contentView()->focusProxy();
    if (!surface)
        surface = web->contentView();
    const QPointF at(20, 20);
    // The wheel with Ctrl held is the usual zoom gesture; 360 stands for three notches of 120.
    QWheelEvent wheel(at, surface->mapToGlobal(at), QPoint(), QPoint(0, 360), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &wheel);
    // Gives a zoom time to take effect, so an unchanged factor is not just a check made too early.
    pump(300);
    EXPECT_NEAR(web->zoomFactor(), fitted, 0.01);
}

TEST_F(CardDetailControllerTest, TheClaimButtonFollowsTheHeldState) {
    const struct {
        qint64 isCollect;
        bool enabled;
        // Both 1 and 2 count as held, so the button must not test for 1 alone.
        const char *title;
    } cases[] = {{0, true, "点击领券"}, {1, false, "已领取"}, {2, false, "已领取"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.isCollect);
        serveDetail(c.isCollect);
        CardDetailController *detail = open(QStringLiteral("3"), 10);
        ASSERT_TRUE(loaded(detail));
        EXPECT_EQ(detail->clickBtn()->isEnabled(), c.enabled);
        EXPECT_EQ(detail->clickBtn()->currentTitle(), QString::fromUtf8(c.title));
        // The screen is removed before the next answer is served, so each case starts from the
        // same navigation stack.
        nav->popViewController(false);
        waitForAnimations();
    }
}

TEST_F(CardDetailControllerTest, AClaimDisablesTheButtonWithAToast) {
    signIn();
    CardDetailController *detail = open(QStringLiteral("2"), 10);
    ASSERT_TRUE(loaded(detail));
    tap(detail->clickBtn());
    ASSERT_TRUE(waitUntil([&] { return hudText(detail->view()) == QStringLiteral("领取成功"); }));
    EXPECT_EQ(service.requests(kClaimPath).last().field("exp_id"), "2");
    EXPECT_FALSE(detail->clickBtn()->isEnabled());
    EXPECT_EQ(detail->clickBtn()->currentTitle(), QStringLiteral("已领取"));
    // The claim changes the button but not the loaded card, which keeps the value from the
    // service. Code that needs the current state must not rely on this field after a claim.
    EXPECT_EQ(detail->informDM()->is_collect, 0);
}

TEST_F(CardDetailControllerTest, AFailedLoadInOwnCardModeOffersNoRemovalOrCode) {
    // The failure must be in place before open(), since the push sends the request.
    failPath(kInfoPath, QStringLiteral("服务繁忙"));
    CardDetailController *detail = open(QStringLiteral("2"), 0);
    // Waits for the message, as no details will arrive for loaded() to see.
    ASSERT_TRUE(waitUntil([&] { return hudText(detail->view()) == QStringLiteral("服务繁忙"); }));
    pump(200);
    // Even in own-card mode these two buttons are not made up front; they depend on a successful
    // load.
    EXPECT_EQ(detail->deleateBtn(), nullptr);
    EXPECT_EQ(detail->codeBtn(), nullptr);
    EXPECT_TRUE(detail->clickBtn()->isEnabled());
    EXPECT_TRUE(detail->detailView()->nameLabel()->text().isEmpty());
    EXPECT_FALSE(detail->page()->showsPage());
}

TEST_F(CardDetailControllerTest, AnIdWithoutDigitsLoadsCardZeroAndClaimsTheTextUnchanged) {
    signIn();
    // Makes the claim succeed for any id, so the test does not depend on the service knowing
    // "abc".
    service.setOverride(kClaimPath, [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(
            sample::Answer{200, R"({"errcode":0,"errmsg":"","data":null})", "application/json"});
    });
    serveDetail(0);
    CardDetailController *detail = open(QStringLiteral("abc"), 10);
    ASSERT_TRUE(loaded(detail));
    // Loading treats the id as a number, and text without digits becomes 0.
    EXPECT_EQ(service.requests(kInfoPath)[0].field("id"), "0");
    tap(detail->clickBtn());
    ASSERT_TRUE(waitUntil([&] { return service.requests(kClaimPath).size() == 1; }));
    // Claiming sends the id as the text it was given, so the two requests differ for the same
    // card.
    EXPECT_EQ(service.requests(kClaimPath)[0].field("exp_id"), "abc");
}

TEST_F(CardDetailControllerTest, AnExpiredOwnCardShowsItsCodeAndCanBeRemoved) {
    language = QStringLiteral("en");
    // The new language has to be in place when the fixture is set up, so it is taken down and set
    // up again. GoogleTest calls TearDown once more at the end, which keeps the calls paired.
    CardScreenTest::TearDown();
    CardScreenTest::SetUp();
    signIn();
    // An extra screen under the detail. Removal then leaves two on the stack, the root and this
    // one, which shows that it goes back one step and not to the root.
    push(new ui::ViewController);
    CardDetailController *detail = open(QStringLiteral("6"), 0);
    ASSERT_TRUE(loaded(detail));
    ASSERT_TRUE(detail->deleateBtn());
    ASSERT_TRUE(detail->codeBtn());
    EXPECT_EQ(detail->codeBtn()->size(), QSize(50, 50));
    // With a height of 50 and its bottom at 25, the button straddles position 0, where the
    // header's space ends and the page begins.
    EXPECT_EQ(detail->page()->pageView()->contentFrame(detail->codeBtn()).bottom(), 25);

    tap(detail->codeBtn());
    waitForAnimations();
    CardCodeView *code = detail->codeView();
    ASSERT_TRUE(code);
    EXPECT_EQ(code->geometry(), detail->view()->rect());
    // Shown as it stands, whatever the language.
    EXPECT_EQ(code->titleLabel()->text(), QStringLiteral("使用时请出示此码"));
    // Checked first, because two empty texts would also compare equal below.
    EXPECT_FALSE(code->reamrkLabel()->text().isEmpty());
    EXPECT_EQ(code->reamrkLabel()->text(), detail->informDM()->id_code);
    EXPECT_EQ(code->imgView()->imageUrl(), QUrl(detail->informDM()->qr_code));
    renderToPng(window.get(), QStringLiteral("card-code-en"));
    tapAt(window.get(), QPoint(20, 700)); // beside the box
    waitForAnimations();
    // A tap outside the box does not close the code; only its cancel button does.
    ASSERT_TRUE(detail->codeView());
    EXPECT_TRUE(detail->codeView()->isVisible());
    tap(code->cancelBtn());
    waitForAnimations();
    // The closed view may still be waiting to be deleted, so pending work is released before
    // checking that it is gone.
    releasePending();
    EXPECT_EQ(detail->codeView(), nullptr);

    tap(detail->deleateBtn());
    waitForAnimations();
    ASSERT_TRUE(alert());
    ASSERT_EQ(alert()->actions().size(), 2);
    // The cancel title stays Chinese while the question is in English. Action 0 is the one that
    // removes the card.
    EXPECT_EQ(alert()->actions()[1].title, QStringLiteral("取消"));
    EXPECT_EQ(alert()->message(), QStringLiteral("Remove this card?"));
    tap(alert()->buttonForAction(0));
    ASSERT_TRUE(waitUntil([&] { return nav->viewControllers().size() == 2; }));
    EXPECT_EQ(service.requests(kRemovePath).last().field("exp_id"), "6");
    // The screen returned to shows no toast; going back is the only sign of success.
    EXPECT_TRUE(hudText(nav->topViewController()->view()).isEmpty());
}

TEST_F(CardDetailControllerTest, TheListsOpenTheDetailInTheirMode) {
    signIn();
    // The card tab: browsing mode.
    auto *tab = new CardMainController;
    push(tab);
    ASSERT_TRUE(waitUntil([&] { return tab->menuController()->pageAt(0); }));
    auto *page = qobject_cast<CardListController *>(tab->menuController()->pageAt(0));
    // The second row is tapped, so one row would not be enough.
    ASSERT_TRUE(waitUntil([&] { return page->tableView()->numberOfRows(0) > 1; }));
    waitForAnimations();
    page->tableView()->layoutIfNeeded();
    tap(page->tableView()->cellForRow({0, 1}));
    waitForAnimations();
    auto *detail = qobject_cast<CardDetailController *>(top());
    ASSERT_TRUE(detail);
    // The list passes on its own mode together with the tapped card's id.
    EXPECT_EQ(detail->expendType(), 10);
    EXPECT_EQ(detail->expendDM().id, QStringLiteral("2"));
    // Back to the root first, so that top() later refers to the second list's detail and not to
    // this one.
    nav->popToRootViewController(false);
    waitForAnimations();

    // The user's own cards: own-card mode.
    auto *mine = new MoreCouponController;
    push(mine);
    detail = tapFirstOwnCard(mine);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->expendType(), 0);
    EXPECT_EQ(detail->expendDM().id, QStringLiteral("1"));
    ASSERT_TRUE(loaded(detail));
    // The code button appears only after loading, which is why loaded() comes before this check.
    EXPECT_TRUE(detail->codeBtn());
}

// The return button scrolls away with the header; the edge swipe still leaves, though the press
// lands on the card's page.
TEST_F(CardDetailControllerTest, AScrolledOwnCardLeavesByTheEdgeSwipe) {
    signIn();
    // These details point to the page replaced below, which is 3000 high and so has enough to
    // scroll.
    serveDetail(1);
    service.setOverride(QStringLiteral("pages/card/3"), [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(
            sample::Answer{200, "<body style='margin:0'><div style='height:3000px'></div></body>",
                           "text/html; charset=utf-8"});
    });
    auto *mine = push(new MoreCouponController);
    auto *detail = tapFirstOwnCard(mine);
    ASSERT_TRUE(detail);
    ASSERT_TRUE(loaded(detail));
    // Until the page has its height there is nothing to scroll, and the drag would have no effect.
    ASSERT_TRUE(
        waitUntil([&] { return detail->page()->webView()->contentHeight() > 2000; }, 30000));

    // An upward drag of 600, which moves the header out at the top.
    drag(window.get(), QPoint(200, 700), QPoint(200, 100));
    ASSERT_TRUE(waitUntil([&] { return detail->page()->pageView()->contentOffset().y() > 0; }));
    QWidget *returnBtn = detail->detailView()->returnBtn();
    // The button's lower edge is above the window, so it can no longer be used to leave.
    EXPECT_LT(returnBtn->mapTo(window.get(), returnBtn->rect().bottomLeft()).y(), 0);
    // Confirms that the press at this point lands on the web view, so the swipe has to work
    // although another widget is under the finger.
    EXPECT_TRUE(detail->page()->webView()->isAncestorOf(window->childAt(QPoint(5, 406))));

    // Starts 5 from the left edge and crosses most of the width, far enough to complete the
    // return.
    drag(window.get(), QPoint(5, 406), QPoint(335, 406));
    EXPECT_TRUE(waitUntil([&] { return top() == mine; }));
    EXPECT_TRUE(waitForAnimations());
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

} // namespace
