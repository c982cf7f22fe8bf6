/*
 * Checks the HTML pages of the sample service as a phone would get them: markup, language and a
 * few known texts. Most tests fetch a page with the probe and look for exact pieces of text in it,
 * so a change in the page template's spelling or spacing can fail them. hasHan() on the output of
 * bodyText() decides whether the visible part is Chinese, so that a page's head and scripts do not
 * count.
 */
#include "HttpProbe.h"
#include "support/ServiceFixture.h"

#include "BuildSettings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// True for a single Han character, so an English page may not contain even one.
bool hasHan(const QString &text) {
    static const QRegularExpression kHan(QStringLiteral("\\p{Han}"));
    return text.contains(kHan);
}

// The visible text of a page: without its head, scripts and tags.
QString bodyText(const QString &html) {
    // Scripts have to go before the tags: stripping tags first would leave the script code behind
    // as text. The lazy match ends at the nearest closing tag, so text between two scripts
    // survives, and the dot has to match line breaks because scripts span lines.
    QString text = html.mid(html.indexOf(QStringLiteral("<body")));
    text.remove(QRegularExpression(QStringLiteral("<script>.*?</script>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    // Removes just the tags: "<p>Hi</p>" leaves "Hi".
    return text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

class PhonePagesTest : public testsupport::ServiceTest {
protected:
    HttpProbe probe;
};

TEST_F(PhonePagesTest, EveryPageIsLaidOutForThePhoneInItsLanguage) {
    struct Case {
        const char *path;
        bool isEn;
        const char *shows; // a text the page must show
    };
    // Some pages appear twice, because a case can name only one text to look for.
    const Case cases[] = {
        {"content-pages/zh/2.html", false, "021-5888 1234"},
        {"content-pages/en/2.html", true, "021-5888 1234"},
        {"content-pages/zh/2.html", false, "service@brevan-fair.example"},
        {"content-pages/en/2.html", true, "service@brevan-fair.example"},
        {"pages/zh/info/4301.html", false, "采购商入场证办理办法"},
        {"pages/en/info/4201.html", true, "Brevan International Expo Centre"},
        {"pages/zh/card/1.html", false, "本帮菜套餐八折"},
        {"pages/en/category/106.html", true, "Fangdian Road"},
        {"pages/weather", false, "上海天气"},
        {"pages/weather?lang=en", true, "Shanghai weather"},
        {"pages/translate", false, "在线翻译"},
        {"pages/translate?lang=en", true, "Translation"},
        {"pages/chat", false, "在线客服"},
        {"pages/chat?lang=en", true, "Online chat"},
        {"pages/official-app", false, "Brevan 国际博览会官方 App"},
        {"pages/official-app?lang=en", true, "Brevan International Trade Fair app"},
        {"pages/fair-website", false, "Brevan 国际博览会"},
        {"pages/fair-website?lang=en", true, "Brevan International Trade Fair"},
        {"pages/city-portal", false, "上海城市门户"},
        {"pages/city-portal?lang=en", true, "Shanghai city portal"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const ProbeResult page = probe.get(baseUrl(), QString::fromLatin1(c.path));
        ASSERT_EQ(page.status, 200);
        EXPECT_TRUE(page.contentType.startsWith("text/html"));
        const QString html = QString::fromUtf8(page.body);
        EXPECT_TRUE(
            html.contains(QStringLiteral("<html lang=\"%1\">")
                              .arg(c.isEn ? QStringLiteral("en") : QStringLiteral("zh-Hans"))));
        EXPECT_TRUE(html.contains(u"<meta name=\"viewport\" content=\"width=device-width"));
        // A sans face, the CJK one first for Chinese; a light page with room at the edges.
        const qsizetype sans = html.indexOf(u"\"Noto Sans CJK SC\"");
        ASSERT_GT(sans, 0);
        // The family must follow "font-family:" directly, so this tests that it comes first, not
        // merely that it is listed. indexOf gives -1 when it is absent, which the comparison turns
        // into false.
        EXPECT_EQ(html.indexOf(u"font-family:\"PingFang SC\"") > 0, !c.isEn);
        EXPECT_TRUE(html.contains(u"sans-serif"));
        EXPECT_TRUE(html.contains(u"background:#f7f8fa"));
        EXPECT_TRUE(html.contains(u"padding:16px 18px"));
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.shows)));
        EXPECT_EQ(hasHan(bodyText(html)), !c.isEn);
    }
    EXPECT_EQ(probe.get(baseUrl(), QStringLiteral("pages/nowhere")).status, 404);
}

TEST_F(PhonePagesTest, TheOutsidePagesOfADevelopmentBuildAreServed) {
    const QByteArray base(build::kBaseUrl);
    for (const char *setting :
         {build::kWeatherPageUrl, build::kWeatherPageEnUrl, build::kTranslationPageUrl,
          build::kTranslationPageEnUrl, build::kChatPageUrl, build::kChatPageEnUrl,
          build::kOfficialAppUrl}) {
        SCOPED_TRACE(setting);
        const QByteArray address(setting);
        // The slash keeps an address that merely begins with the same characters from counting as
        // one under the base.
        if (!address.startsWith(base + '/'))
            continue; // a build with pages of its own
        // Only the path is taken from the setting; the request goes to the service started for
        // this test, whatever base the build names.
        const ProbeResult page =
            probe.get(baseUrl(), QString::fromUtf8(address.mid(base.size() + 1)));
        EXPECT_EQ(page.status, 200);
        // The address itself tells the language: Chinese is expected unless it contains lang=en.
        EXPECT_EQ(hasHan(bodyText(QString::fromUtf8(page.body))), !address.contains("lang=en"));
    }
}

TEST_F(PhonePagesTest, TheWeatherPageShowsTheMapServicesLiveWeatherOfShanghai) {
    // The expected value is read from the same content that the service holds, so a new
    // temperature there needs no change here.
    QString temperature;
    for (const QJsonValue &live :
         service.content().raw(QStringLiteral("map-service"))[u"weather"].toArray()) {
        if (live[u"city"][u"zh"].toString().contains(u"上海"))
            temperature = live[u"temperature"].toString();
    }
    // With an empty temperature the search below would look for a bare degree sign.
    ASSERT_FALSE(temperature.isEmpty());
    const QString page =
        QString::fromUtf8(probe.get(baseUrl(), QStringLiteral("pages/weather")).body);
    // The angle brackets make the whole number match: for 21 it looks for ">21°<", which 121° does
    // not contain.
    EXPECT_TRUE(page.contains(QStringLiteral(">%1°<").arg(temperature)));
}

TEST_F(PhonePagesTest, HtmlContentInRepliesComesAsAPageOfItsOwn) {
    const QJsonObject reply =
        probe
            .post(baseUrl(), QStringLiteral("information/information-api/info"),
                  "id=4301&seat_id=4&is_en=1")
            .json();
    const QString content = reply[u"data"][0][u"content"].toString();
    // The content field has to be a complete document with its own viewport, not a fragment.
    EXPECT_TRUE(content.startsWith(u"<!doctype html>"));
    EXPECT_TRUE(content.contains(u"name=\"viewport\""));
    EXPECT_TRUE(content.contains(u"Pre-register"));
}

} // namespace
