/*
 * Exercises the sharing layer without real apps: tests set what an app would answer, then check
 * the results and the recorded calls. Sign-in and share requests complete later through the event
 * loop, and a platform with no answer set fails with its not-installed code. All state sits behind
 * static functions of SocialShare, so the fixture clears the records after each test.
 */
#include "platform/services/SocialShare.h"
#include "support/TestSupport.h"

using platform::SocialShare;

namespace {

class SocialShareTest : public testsupport::HomeTest {
protected:
    void TearDown() override {
        // Without this, exact counts such as the three shares expected below could include calls
        // left by an earlier test.
        SocialShare::clearRecords();
        HomeTest::TearDown();
    }
};

TEST_F(SocialShareTest, OnlyTheRegisteredAppsSchemesAreTakenAndEveryUrlIsRecorded) {
    SocialShare::registerApp(SocialShare::Platform::QQ, QStringLiteral("1000000001"));
    SocialShare::registerApp(SocialShare::Platform::Weibo, QStringLiteral("2000000002"));
    SocialShare::registerApp(SocialShare::Platform::WeChat, QStringLiteral("wx0123456789abcdef"));
    // A scheme is a prefix plus the registered id for QQ (tencent) and Weibo (wb), while WeChat
    // uses its id alone. QUrl lower-cases schemes, so the upper-case WeChat link still matches. A
    // known prefix with another id is refused.
    struct Case {
        const char *url;
        bool taken;
    } cases[] = {
        {"tencent1000000001://qzapp/mqzone/0", true},
        {"wb2000000002://response?id=1", true},
        {"WX0123456789ABCDEF://oauth?code=1", true},
        {"tencent9999999999://qzapp", false},
        {"https://example.com/", false},
        {"", false},
    };
    QList<QUrl> handed;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        const QUrl url(QString::fromLatin1(c.url));
        handed << url;
        EXPECT_EQ(SocialShare::handleOpenURL(url), c.taken);
    }
    // Refused links, even the empty one, are recorded too, in the order they were handed in.
    EXPECT_EQ(SocialShare::handedUrls(), handed);
}

TEST_F(SocialShareTest, AnswersComeLaterAndMissingAppsFail) {
    // Optionals tell "not answered yet" from a failed answer.
    std::optional<SocialShare::AuthAnswer> missing, given;
    SocialShare::authorize({SocialShare::Platform::QQ, QStringLiteral("get_user_info"), {}},
                           [&](const SocialShare::AuthAnswer &a) { missing = a; });
    // Only WeChat gets an answer; QQ is left without one and so takes the not-installed path.
    SocialShare::setAuthAnswer(SocialShare::Platform::WeChat,
                               {true, {{QStringLiteral("code"), QStringLiteral("c1")}}, {}, 0});
    SocialShare::authorize({SocialShare::Platform::WeChat, QStringLiteral("snsapi_userinfo"), {}},
                           [&](const SocialShare::AuthAnswer &a) { given = a; });
    // Not during the call: the app's answer comes back through the main loop.
    EXPECT_FALSE(missing || given);
    ASSERT_TRUE(testsupport::waitUntil([&] { return missing && given; }));
    EXPECT_FALSE(missing->success);
    EXPECT_EQ(missing->errorCode, SocialShare::notInstalledCode(SocialShare::Platform::QQ));
    EXPECT_TRUE(given->success);
    EXPECT_EQ(given->values.value(QStringLiteral("code")), QStringLiteral("c1"));
    // The failed QQ request is recorded as well, which puts WeChat's at index 1.
    ASSERT_EQ(SocialShare::authRequests().size(), 2);
    EXPECT_EQ(SocialShare::authRequests()[1].scope, "snsapi_userinfo");
    // Having an answer set doesn't make an app count as installed; that is a separate switch.
    EXPECT_FALSE(SocialShare::isInstalled(SocialShare::Platform::WeChat));
    SocialShare::setInstalled(SocialShare::Platform::WeChat, true);
    EXPECT_TRUE(SocialShare::isInstalled(SocialShare::Platform::WeChat));
}

TEST_F(SocialShareTest, SharesAreRecordedAndAnsweredPerPlatform) {
    SocialShare::setShareAnswer(SocialShare::Platform::WeChat, {true, 0});
    SocialShare::ShareMessage message{QStringLiteral("t"), QStringLiteral("https://x/"), "png",
                                      QStringLiteral("")};
    QList<SocialShare::ShareAnswer> answers;
    // Targets are finer than platforms: the timeline uses the answer set for WeChat, while QQZone
    // falls under QQ, which has none. The answers arrive in the order of the calls.
    for (auto target : {SocialShare::ShareTarget::WeChatTimeline, SocialShare::ShareTarget::QQZone})
        SocialShare::share(target, message,
                           [&](const SocialShare::ShareAnswer &a) { answers << a; });
    SocialShare::share(SocialShare::ShareTarget::Weibo, message, {}); // no completion: dropped
    ASSERT_TRUE(testsupport::waitUntil([&] { return answers.size() == 2; }));
    EXPECT_TRUE(answers[0].success);
    EXPECT_FALSE(answers[1].success);
    EXPECT_EQ(answers[1].errorCode, SocialShare::notInstalledCode(SocialShare::Platform::QQ));
    const auto shares = SocialShare::shares();
    // The Weibo share counts although it had no completion to report to.
    ASSERT_EQ(shares.size(), 3);
    EXPECT_EQ(shares[1].target, SocialShare::ShareTarget::QQZone);
    EXPECT_EQ(shares[2].message.link, "https://x/");
}

} // namespace
