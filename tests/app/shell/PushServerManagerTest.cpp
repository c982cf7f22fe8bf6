/*
 * Tests how a device token leads to a push alias, using an account service that records requests
 * and a shared PushClient that records bindings and tokens. A delivered token makes the manager
 * fetch the signed-in user's profile, and the uid in that reply forms the alias; without a device
 * token, a session or a usable reply nothing is bound. Other tests cover the badge, the launch
 * notification and the mapping of the profile reply. The manager, client and account are
 * singletons, so the fixture clears the client's records around each test.
 */
#include "app/shell/PushServerManager.h"
#include "app/session/AccountManager.h"
#include "app/session/MorePersonalResp.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/net/SessionRequest.h"
#include "platform/foundation/Keychain.h"
#include "platform/services/PushClient.h"
#include "support/AccountServiceTest.h"
#include "support/TestSupport.h"

using platform::PushClient;
using testsupport::waitUntil;

namespace {

class PushServerManagerTest : public testsupport::AccountServiceTest {
protected:
    void SetUp() override {
        AccountServiceTest::SetUp();
        // The client outlives each test, so bindings and tokens recorded by an earlier one would
        // otherwise be counted here.
        PushClient::shared().clearRecords();
    }
    void TearDown() override {
        PushClient::shared().clearRecords();
        AccountServiceTest::TearDown();
    }

    // `uid` is the user the service issues the token for, `storedUid` the one saved locally.
    // Giving them different values shows which of the two the code under test uses.
    void signIn(const QString &uid, const QString &storedUid) {
        AccountModel &account = AccountManager::shared().account();
        account.accessToken = service.issueToken(uid).token;
        account.uid = storedUid;
        AccountManager::shared().saveAccount();
    }
};

} // namespace

TEST_F(PushServerManagerTest, DeliveredTokenWhileSignedInBindsTheAliasOfTheFetchedUid) {
    signIn("10001", "999"); // the alias comes from the reply, not the stored record
    PushServerManager::shared().registerPushServer({});
    EXPECT_TRUE(PushClient::shared().isStarted());
    EXPECT_EQ(PushClient::shared().remoteRegistrations(), 1);
    PushServerManager::shared().setPushDeviceToken("device-token"); // from the app's delegate
    // The profile request is asynchronous, so the checks below have to wait until the token has
    // been registered.
    ASSERT_TRUE(waitUntil([] { return !PushClient::shared().registeredTokens().isEmpty(); }));

    EXPECT_EQ(service.requests("usermember/user-api/view").size(), 1);
    // The alias is the prefix plus the uid from the reply; using the stored uid would have given
    // `Tovrel_999`.
    const QList<PushClient::Binding> expected{{"Tovrel_10001", 1}};
    EXPECT_EQ(PushClient::shared().bindings(), expected);
    EXPECT_EQ(PushClient::shared().registeredTokens(), QList<QByteArray>{"device-token"});
}

TEST_F(PushServerManagerTest, NothingIsFetchedOrBoundWithoutATokenOrWhenTheUidIsMissing) {
    AccountManager::shared().account().accessToken.clear();
    PushServerManager::shared().setPushDeviceToken("device-token");
    // A request that should not happen cannot be waited for, so the event loop runs for a fixed
    // time before the check.
    testsupport::pump(200);
    EXPECT_TRUE(service.requests("usermember/user-api/view").isEmpty());

    signIn("10001", "10001");
    // The reverse of the case above: a user is signed in but the device token is empty.
    PushServerManager::shared().setPushDeviceToken({});
    testsupport::pump(200);
    EXPECT_TRUE(service.requests("usermember/user-api/view").isEmpty());

    struct Case {
        const char *name;
        sample::Answer answer;
    };
    const Case cases[] = {
        {"refused", {200, R"({"errcode":20001,"errmsg":"账号不存在"})"}},
        {"no uid", {200, R"({"errcode":0,"data":{"nickname":"x"}})"}},
        {"HTTP failure", {500, "oops"}},
    };
    for (const Case &c : cases) {
        // Clears the previous case's request, which would otherwise satisfy the wait below at
        // once.
        service.clearRequests();
        service.setOverride("usermember/user-api/view",
                            [&](const sample::RecordedRequest &) { return c.answer; });
        PushServerManager::shared().setPushDeviceToken("device-token");
        ASSERT_TRUE(waitUntil([&] { return !service.requests().isEmpty(); })) << c.name;
        // The wait ends when the request is recorded, which can be before its reply is handled;
        // this gives the reply time to arrive.
        testsupport::pump(100);
        EXPECT_TRUE(PushClient::shared().bindings().isEmpty()) << c.name;
        EXPECT_TRUE(PushClient::shared().registeredTokens().isEmpty()) << c.name;
    }
}

TEST_F(PushServerManagerTest, NotificationsOnlyClearTheBadgeAndAreNotShownInFront) {
    PushServerManager &manager = PushServerManager::shared();
    PushClient::shared().setBadgeNumber(5);
    // Starts at a value other than the expected 0, so a completion handler that is never called
    // fails the check.
    int options = -1;
    manager.willPresentNotification({{"aps", QVariantMap{{"badge", 5}}}},
                                    [&](int given) { options = given; });
    EXPECT_EQ(options, 0);
    EXPECT_EQ(PushClient::shared().badgeNumber(), 0);

    PushClient::shared().setBadgeNumber(2);
    bool completed = false;
    manager.didReceiveNotificationResponse({}, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(PushClient::shared().badgeNumber(), 0);

    // A payload under the launch key marks the app as opened by a notification; the manager holds
    // it until launchCompletedHandle drops it and clears the badge.
    const QVariantMap payload{{"wrap", QVariantMap{{"type", 1}}}};
    manager.registerPushServer({{PushServerManager::kLaunchRemoteNotificationKey, payload}});
    EXPECT_TRUE(manager.isLaunchedByNotification());
    EXPECT_EQ(manager.userInfo(), payload);
    PushClient::shared().setBadgeNumber(1);
    manager.launchCompletedHandle();
    EXPECT_FALSE(manager.isLaunchedByNotification());
    EXPECT_TRUE(manager.userInfo().isEmpty());
    EXPECT_EQ(PushClient::shared().badgeNumber(), 0);
    testsupport::pump(PushClient::kTokenDelayMs * 2); // the token delivered meanwhile binds nothing
    EXPECT_TRUE(PushClient::shared().bindings().isEmpty());
}

TEST_F(PushServerManagerTest, ProfileReplyMapsTheSignedInUsersRecord) {
    signIn("10001", "10001");
    std::optional<MorePersonalResp> reply;
    SessionRequest::postWithParam<MorePersonalResp>(
        BaseParam{}, "usermember/user-api/view",
        [&](const std::optional<QZError> &, const std::optional<MorePersonalResp> &r) {
            // A failed request stores an empty record, so the wait ends on any reply and the
            // success check below reports the failure instead of a timeout.
            reply = r.value_or(MorePersonalResp{});
        });
    ASSERT_TRUE(waitUntil([&] { return reply.has_value(); }));
    // Stops the test here on failure, so the field checks only run on a successful reply.
    ASSERT_TRUE(reply->success);
    EXPECT_EQ(reply->data.uid, "10001");
    EXPECT_EQ(reply->data.phone, "13800138000");
    EXPECT_EQ(reply->data.nickname, QString::fromUtf8("示例访客"));
    EXPECT_EQ(reply->data.address, QString::fromUtf8("中国"));
    EXPECT_EQ(reply->data.email, "sample.visitor@example.com");
    EXPECT_EQ(reply->data.level, 1);
}
