/*
 * Exercises the country chooser above a personal data screen that counts its refreshes, with an
 * account signed in to the service. A pick starts that screen's refresh, sends the update and pops
 * the chooser, so the result's message appears on the personal screen. The chooser needs the
 * personal screen below it in the stack; without it a pick does nothing. Tests therefore push the
 * personal screen first and wait for the chooser to finish loading before they pick.
 */
#include "profile/MoreChangeAreaController.h"
#include "account/AccountSearchView.h"
#include "app/session/AccountManager.h"
#include "kit/net/QZSessionBridge.h"
#include "kit/ui/QZTableView.h"
#include "platform/foundation/Keychain.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/overlays/KeyboardManager.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/TextField.h"

#include "profile/MorePersonalVC.h"
#include "support/UiServiceScreenTest.h"
#include <QLineEdit>

using namespace testsupport;

namespace fake {

// The personal data screen, counting its refreshes after the first instead of loading.
class MorePersonalVC : public ::MorePersonalVC {
    Q_OBJECT
public:
    // Starts at -1 so that the load made when the screen is shown brings it to 0. From then on the
    // value is the number of refreshes asked for by others.
    int refreshes = -1;
    void loadData(bool = false) override {
        ++refreshes;
        // No request is made that could end the refresh later, so the header is released at once
        // and does not keep spinning.
        if (ui::RefreshHeader *header = tableView()->refreshHeader())
            header->endRefreshing();
    }
};

} // namespace fake

namespace {

const QString kUpdatePath = QStringLiteral("usermember/user-api/update-data");

class MoreChangeAreaControllerTest : public ServiceScreenTest {
protected:
    void SetUp() override {
        ServiceScreenTest::SetUp();
        AccountManager::shared().discardLoadedAccount();
        QZSessionBridge::install(&AccountManager::shared());
        bool done = false;
        AccountManager::loginWithUserName(
            "13800138000", AccountManager::passwordEncrypt("sample-pass-1"),
            [&](const std::optional<AccSigninResp> &) { done = true; }, {});
        // The callback alone is not enough: the account must also count as signed in before a
        // chooser can send its token. A failure at this point keeps the test body from running.
        ASSERT_TRUE(waitUntil([&] { return done && !AccountManager::isNeedLogin(); }));
    }
    void TearDown() override {
        ServiceScreenTest::TearDown();
        QZSessionBridge::install(nullptr);
        // Keychain work still under way is finished before the account is dropped, so that it
        // cannot run on into the next test.
        platform::Keychain::waitForPending();
        AccountManager::shared().discardLoadedAccount();
    }
    MoreChangeAreaController *openChooser() {
        auto *chooser = new MoreChangeAreaController;
        push(chooser);
        EXPECT_TRUE(waitUntil([chooser] { return !chooser->isLoading(); }));
        return chooser;
    }
    static ui::IndexPath indexOf(const MoreChangeAreaController *chooser, const QString &name) {
        for (int s = 0; s < chooser->arrSort().size(); ++s)
            for (int r = 0; r < chooser->arrSort()[s].size(); ++r)
                if (chooser->arrSort()[s][r].countryName == name)
                    return {s, r};
        // The failure is recorded but the search still returns a default path, so the test runs
        // on; look at this message first when later checks fail too.
        ADD_FAILURE() << "no " << name.toStdString();
        return {};
    }
};

TEST_F(MoreChangeAreaControllerTest, ATapSavesTheNameInTheFlagsLanguageRefreshesAndReturns) {
    struct Case {
        qint64 isEn;
        QString name;
    } cases[] = {{0, "新加坡"}, {1, "Singapore"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The recorded requests are cleared for each case, so the single update expected below
        // belongs to this round.
        service.clearRequests();
        // The flag is set before the chooser opens, because it decides the language of the names
        // that the chooser lists and sends.
        AccountManager::shared().account().is_en = c.isEn;
        auto *personal = new fake::MorePersonalVC;
        push(personal);
        MoreChangeAreaController *chooser = openChooser();
        chooser->didSelectRow(chooser->tableView(), indexOf(chooser, c.name));
        // The refresh starts and the stack returns before the answer.
        EXPECT_EQ(personal->refreshes, 1);
        waitForAnimations();
        EXPECT_EQ(nav->topViewController(), personal);

        ASSERT_TRUE(waitUntil([&] { return hudText(personal->view()) == "修改成功"; }));
        const auto sent = service.requests(kUpdatePath);
        ASSERT_EQ(sent.size(), 1);
        // The whole list of keys is compared, so a field that is added or lost fails as surely as
        // a wrong value.
        EXPECT_EQ(sent[0].form().keys(),
                  QStringList({"address", "countries", "is_en", "sex", "token", "wechate"}));
        EXPECT_EQ(sent[0].field("address"), c.name);
        EXPECT_EQ(sent[0].field("countries"), "1");
        EXPECT_EQ(sent[0].field("sex"), "0");
        EXPECT_EQ(sent[0].field("token"), AccountManager::shared().account().accessToken);
        nav->popViewController(false);
        waitForAnimations();
    }
}

TEST_F(MoreChangeAreaControllerTest, WithoutThePersonalScreenOrACountryNothingIsSaved) {
    MoreChangeAreaController *alone = openChooser();
    // The path is a valid one, so the missing personal screen is what keeps the chooser open and
    // unsaved.
    alone->didSelectRow(alone->tableView(), {0, 0});
    waitForAnimations();
    EXPECT_EQ(nav->topViewController(), alone);
    nav->popViewController(false);
    waitForAnimations();

    auto *personal = new fake::MorePersonalVC;
    push(personal);
    // One path is out of range by section and the other by row. Both still close the chooser,
    // unlike the case above, but send no update.
    for (ui::IndexPath outside : {ui::IndexPath{999, 0}, ui::IndexPath{0, 999}}) {
        MoreChangeAreaController *chooser = openChooser();
        chooser->didSelectRow(chooser->tableView(), outside);
        waitForAnimations();
        EXPECT_EQ(nav->topViewController(), personal);
    }
    pump(100);
    EXPECT_TRUE(service.requests(kUpdatePath).isEmpty());
}

TEST_F(MoreChangeAreaControllerTest, CancelReturnsWithoutSaving) {
    auto *personal = new fake::MorePersonalVC;
    push(personal);
    MoreChangeAreaController *chooser = openChooser();
    tap(chooser->vSearch()->cancelBtn());
    waitForAnimations();
    EXPECT_EQ(nav->topViewController(), personal);
    EXPECT_EQ(personal->refreshes, 0);
    pump(100);
    EXPECT_TRUE(service.requests(kUpdatePath).isEmpty());
}

TEST_F(MoreChangeAreaControllerTest, ARefusedUpdateIsToastedOnThePersonalScreen) {
    failPath(kUpdatePath, QStringLiteral("修改失败"));
    auto *personal = new fake::MorePersonalVC;
    push(personal);
    MoreChangeAreaController *chooser = openChooser();
    chooser->didSelectRow(chooser->tableView(), indexOf(chooser, "日本"));
    ASSERT_TRUE(waitUntil([&] { return hudText(personal->view()) == "修改失败"; }));
}

TEST_F(MoreChangeAreaControllerTest, ASearchNarrowsTheListAndClearingRestoresIt) {
    MoreChangeAreaController *chooser = openChooser();
    const qsizetype all = chooser->listData().size();
    auto *field = chooser->vSearch()->tfSearch();
    field->setText(QStringLiteral("几内亚"));
    ASSERT_TRUE(waitUntil([chooser] { return !chooser->isLoading(); }));
    QStringList names;
    for (const auto &area : chooser->listData())
        names << area.countryName;
    // Sorting takes the display order out of the comparison. It goes by character code, which puts
    // 几 before 巴 and 巴 before 赤. The name may hold the typed text at its start or its end, so
    // 巴布亚新几内亚 matches too.
    names.sort();
    EXPECT_EQ(names, QStringList({"几内亚", "几内亚比绍", "巴布亚新几内亚", "赤道几内亚"}));
    field->setText(QString());
    ASSERT_TRUE(waitUntil([&] { return chooser->listData().size() == all; }));
}

// The search field's own cancel button is its only cross, and the keyboard bar goes with the
// chooser when a country is picked while typing.
TEST_F(MoreChangeAreaControllerTest, PickingWhileTypingLeavesNoKeyboardBarBehind) {
    ui::KeyboardManager::shared().setEnabled(true); // as the app runs
    auto *personal = new fake::MorePersonalVC;
    push(personal);
    MoreChangeAreaController *chooser = openChooser();
    ui::TextField *field = chooser->vSearch()->tfSearch();
    typeInto(field, QString()); // the focus, as a tap gives it
    field->setText(QStringLiteral("日本"));
    ASSERT_TRUE(waitUntil([chooser] { return !chooser->isLoading(); }));
    EXPECT_FALSE(field->lineEdit()->isClearButtonEnabled());
    const ui::View *bar = ui::KeyboardManager::shared().toolbar();
    ASSERT_TRUE(bar && bar->isVisible());
    // The screens give the bar its band: it covers none of their controls.
    EXPECT_EQ(window->topLevelViewController()->view()->geometry().bottom() + 1, bar->y());

    chooser->didSelectRow(chooser->tableView(), indexOf(chooser, "日本"));
    waitForAnimations();
    EXPECT_EQ(nav->topViewController(), personal);
    EXPECT_FALSE(bar->isVisible());
    // The band given to the bar must be handed back, or the screens would stay short after it has
    // gone.
    EXPECT_EQ(window->topLevelViewController()->view()->height(), window->height());
    // The manager is shared by the whole process, so it is switched off again for the tests that
    // follow.
    ui::KeyboardManager::shared().setEnabled(false);
}

} // namespace

#include "MoreChangeAreaControllerTest.moc"
