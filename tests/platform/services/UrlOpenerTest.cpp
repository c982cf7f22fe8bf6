/*
 * Checks which part of an address UrlOpener keeps and how it asks before handing that address on.
 * The table test calls sanitizedUrl directly and needs no screen, while the fixture runs openUrl
 * against a window, finds the question as an alert on the topmost controller and answers it by
 * tapping. Records, test outcome and toolkit locale are static state that outlives a single test,
 * so the fixture sets them before each one and clears or restores them afterwards.
 */
#include "platform/services/UrlOpener.h"
#include "platform/ui/core/ToolkitTexts.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/screens/Window.h"
#include "support/UiTestSupport.h"

using platform::UrlOpener;
using namespace testsupport;

namespace {

TEST(UrlOpenerAddress, OnlyTheNumberOrTheMailAddressIsKept) {
    // Separators, parameters and the query are dropped, while a leading plus and an encoded %23
    // stay: "tel:+86 (21) 5888;ext=12" becomes "tel:+86215888". A mail keeps its first recipient,
    // and an address with markup, without an @ or with two of them comes back empty.
    const struct {
        const char *url;
        const char *sanitized; // empty: nothing to open
    } cases[] = {
        {"tel://10086", "tel:10086"}, // the parser takes the number for an IPv4 address
        {"tel://4001234567", "tel:4001234567"},
        {"tel://021-5888-1234", "tel:02158881234"},
        {"tel:110;phone-context=x?a=b", "tel:110"},
        {"tel:0201234%2356*", "tel:0201234%2356*"},
        {"tel:+86 (21) 5888;ext=12", "tel:+86215888"},
        {"tel:call-me", ""},
        {"sms://95588?body=1234", "sms:95588"},
        {"mailto://guide@example.com?bcc=else@example.com", "mailto:guide@example.com"},
        {"mailto:guide@example.com,else@example.com?body=hi", "mailto:guide@example.com"},
        {"mailto:%3Cb%3E@example.com", ""},
        {"mailto:nobody", ""},
        {"mailto:a@b@example.com", ""},
        {"https://apps.apple.com/app/id1", "https://apps.apple.com/app/id1"},
    };
    for (const auto &c : cases) {
        // Comparing the fully encoded form keeps %23 visible, and an empty QUrl prints as the
        // empty string the table uses for a refused address.
        EXPECT_EQ(
            UrlOpener::sanitizedUrl(QUrl(QString::fromUtf8(c.url))).toString(QUrl::FullyEncoded),
            QString::fromUtf8(c.sanitized))
            << c.url;
    }
}

class UrlOpenerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        window->setRootViewController(new ui::ViewController);
        // Saved before a test switches languages, so that TearDown can put the same locale back.
        m_locale = ui::ToolkitTexts::locale();
        UrlOpener::clearRecords();
        UrlOpener::setTestOutcome(true);
    }
    void TearDown() override {
        UrlOpener::setTestOutcome(std::nullopt);
        UrlOpener::clearRecords();
        ui::ToolkitTexts::setLocale(m_locale);
        ScreenTest::TearDown();
    }
    // Returns null when the topmost controller is not an alert, which is how the tests see that no
    // question is open. Running animations are waited for first, as an alert may still be coming
    // or going.
    ui::AlertController *shownAlert() const {
        waitForAnimations();
        return qobject_cast<ui::AlertController *>(window->topLevelViewController());
    }

private:
    QLocale m_locale;
};

TEST_F(UrlOpenerTest, EachCallMessageAndMailIsConfirmedBeforeItIsHandedOn) {
    const struct {
        const char *url;
        const char *title;
        QStringList chinese;
        QStringList english;
    } cases[] = {
        {"tel://10086", "10086", {"取消", "拨打电话"}, {"Cancel", "Call"}},
        {"sms://95588?body=1", "95588", {"取消", "发送短信"}, {"Cancel", "Send message"}},
        {"mailto:guide@example.com?cc=else@example.com",
         "guide@example.com",
         {"取消", "发送邮件"},
         {"Cancel", "Send e-mail"}},
    };
    for (const auto &c : cases) {
        for (const bool english : {false, true}) {
            SCOPED_TRACE(std::string(c.url) + (english ? " en" : " zh"));
            ui::ToolkitTexts::setLocale(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                : QLocale(QLocale::Chinese, QLocale::China));
            const QUrl url(QString::fromUtf8(c.url));
            int done = 0;
            ASSERT_TRUE(UrlOpener::openUrl(url, [&](bool) { ++done; }));
            ui::AlertController *alert = shownAlert();
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->title(), QString::fromUtf8(c.title));
            EXPECT_EQ(actionTitles(alert), english ? c.english : c.chinese);
            // A second request is turned down while the first still waits for its answer, and the
            // alert on screen stays the same object.
            EXPECT_FALSE(UrlOpener::openUrl(url)) << "one question at a time";
            EXPECT_EQ(shownAlert(), alert);
            // The first action is Cancel in both languages. Declining records no request and does
            // not run the callback, so done stays 0.
            tapAction(alert, actionTitles(alert).first());
            EXPECT_EQ(shownAlert(), nullptr);
            EXPECT_TRUE(UrlOpener::requests().isEmpty()) << "declined";
            EXPECT_EQ(done, 0);
        }
    }

    // Accepting records the sanitized address whether or not opening succeeds; the outcome reaches
    // the caller just through the callback.
    for (const bool opens : {true, false}) {
        UrlOpener::setTestOutcome(opens);
        UrlOpener::clearRecords();
        // An optional tells a callback that has not run yet from one that reported false.
        std::optional<bool> opened;
        ASSERT_TRUE(UrlOpener::openUrl(QUrl(QStringLiteral("tel:021-5888-1234;ext=1")),
                                       [&](bool result) { opened = result; }));
        ASSERT_NE(shownAlert(), nullptr);
        EXPECT_FALSE(opened.has_value());
        tapAction(shownAlert(), actionTitles(shownAlert()).last());
        EXPECT_EQ(UrlOpener::requests(), QList<QUrl>{QUrl(QStringLiteral("tel:02158881234"))});
        EXPECT_EQ(opened, opens);
    }

    EXPECT_FALSE(UrlOpener::openUrl(QUrl(QStringLiteral("tel:call-me"))));
    EXPECT_EQ(shownAlert(), nullptr) << "nothing to ask about";
}

} // namespace
