/*
 * Checks over HTTP how the sample service's place search matches keywords. Each row of one table
 * becomes a query to the text or the around endpoint with a fixed key, location, radius and
 * offset, so only path, language and keywords vary. The names in the answer must then include the
 * expected place, or be empty where none is expected.
 */
#include "HttpProbe.h"
#include "support/ServiceFixture.h"

#include <QJsonArray>
#include <QUrlQuery>

namespace {

class MapSearchRoutesTest : public testsupport::ServiceTest {
protected:
    HttpProbe probe;
};

// The stand-in place search: keywords match names, types and type words in either language,
// whatever their case and accents.
TEST_F(MapSearchRoutesTest, KeywordsFindPlacesByNameAndTypeWords) {
    // "coffee" and "coffee jinxiu" find the café but "coffee tea" finds nothing, so each word has
    // to match. "cafeteria" shows that a keyword longer than the word it starts with is no match.
    const struct {
        const char *path;
        const char *language;
        const char *keywords;
        const char *found; // a name among the answers, or null for none
    } cases[] = {
        {"place/text", "en", "Cafe", "Jinxiu Road Café"},
        {"place/text", "en", "coffee", "Jinxiu Road Café"},
        {"place/text", "en", "CAFÉ", "Jinxiu Road Café"},
        {"place/text", "en", "jinxiu", "Jinxiu Road Café"},
        {"place/text", "en", "coffee jinxiu", "Jinxiu Road Café"},
        {"place/text", "zh", "咖啡", "锦绣路咖啡馆"},
        {"place/text", "zh", "Coffee", "锦绣路咖啡馆"},
        {"place/text", "en", "咖啡", "Jinxiu Road Café"},
        {"place/text", "en", "subway", "Longyang Road Metro Station"},
        {"place/text", "zh", "住宿", "芳甸商务酒店"},
        {"place/text", "en", "coffee tea", nullptr},
        {"place/text", "en", "cafeteria", nullptr},
        {"place/around", "en", "cafe", "Jinxiu Road Café"},
        {"place/around", "zh", "银行", "浦江银行花木支行"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.language + " " + c.keywords);
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("key"), QStringLiteral("k"));
        query.addQueryItem(QStringLiteral("language"), QString::fromLatin1(c.language));
        query.addQueryItem(QStringLiteral("keywords"), QString::fromUtf8(c.keywords));
        query.addQueryItem(QStringLiteral("location"), QStringLiteral("121.557,31.204"));
        query.addQueryItem(QStringLiteral("radius"), QStringLiteral("5000"));
        query.addQueryItem(QStringLiteral("offset"), QStringLiteral("50"));
        // FullyEncoded percent-encodes the Chinese and accented keywords, so the request line
        // stays plain ASCII.
        const QJsonObject answer =
            probe
                .get(baseUrl(), QStringLiteral("map-service/") + QLatin1String(c.path) + u'?' +
                                    query.toString(QUrl::FullyEncoded))
                .json();
        // status is the string "1", not a number. Checking it first keeps a failed search from
        // passing as one that found nothing.
        ASSERT_EQ(answer[u"status"].toString(), u"1");
        QStringList names;
        for (const QJsonValue &poi : answer[u"pois"].toArray()) {
            names << poi[u"name"].toString();
            EXPECT_FALSE(poi.toObject().contains(u"words")) << "type words stay the service's";
        }
        // Other places may be found as well; only the cases with null demand an empty answer.
        if (c.found)
            EXPECT_TRUE(names.contains(QString::fromUtf8(c.found)))
                << names.join(u", ").toStdString();
        else
            EXPECT_TRUE(names.isEmpty()) << names.join(u", ").toStdString();
    }
}

} // namespace
