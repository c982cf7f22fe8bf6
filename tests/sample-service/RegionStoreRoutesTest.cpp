/*
 * Posts district queries and id lookups to the sample service over HTTP and checks the JSON
 * replies. The district queries share one helper that checks status and errcode before it hands on
 * the data array, so that test compares names and sizes only, while the lookup test reads its
 * replies straight from the probe.
 */
#include "HttpProbe.h"
#include "support/ServiceFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kDistricts = QStringLiteral("base/district-api/index");

class RegionStoreRoutesTest : public testsupport::ServiceTest {
protected:
    QJsonArray districts(const QByteArray &form) {
        const ProbeResult result = probe.post(baseUrl(), kDistricts, form);
        EXPECT_EQ(result.status, 200);
        const QJsonObject reply = result.json();
        // The default of -1 makes a reply without an errcode fail; with 0 it would pass as a
        // success.
        EXPECT_EQ(reply[u"errcode"].toInt(-1), 0);
        return reply[u"data"].toArray();
    }
    static QStringList names(const QJsonArray &regions) {
        QStringList out;
        for (const QJsonValue &r : regions)
            out << r[u"name"].toString();
        return out;
    }
    HttpProbe probe;
};

TEST_F(RegionStoreRoutesTest, DistrictTreeAndFlatLevelsInBothLanguages) {
    const QJsonArray tree = districts("data_type=1");
    ASSERT_GE(tree.size(), 3);
    EXPECT_EQ(tree[0][u"name"].toString(), QStringLiteral("北京市"));
    EXPECT_FALSE(tree[0][u"c_list"][0][u"d_list"].toArray().isEmpty());
    EXPECT_EQ(names(districts("is_en=1&data_type=1")).first(), QStringLiteral("Beijing"));

    // Here upid picks the parent: 440000 lists its cities, 440300 the districts of one city.
    // Without upid the level is the top one, as long as the tree.
    const QJsonArray cities = districts("data_type=2&upid=440000");
    EXPECT_EQ(names(cities), (QStringList{QStringLiteral("广州市"), QStringLiteral("深圳市")}));
    EXPECT_FALSE(cities[0].toObject().contains(u"d_list")) << "a flat level";
    EXPECT_EQ(names(districts("data_type=2&upid=440300")).first(), QStringLiteral("福田区"));
    EXPECT_EQ(districts("data_type=2").size(), tree.size());
}

TEST_F(RegionStoreRoutesTest, LookupAnswersTheAppOfTheIdOnly) {
    const QJsonObject known = probe.get(baseUrl(), QStringLiteral("lookup?id=1000000001")).json();
    EXPECT_EQ(known[u"resultCount"].toInt(), 1);
    EXPECT_EQ(known[u"results"][0][u"version"].toString(), QStringLiteral("9.9.0"));
    const QJsonObject unknown = probe.get(baseUrl(), QStringLiteral("lookup?id=42")).json();
    // The default of -1 tells a missing count from a real 0.
    EXPECT_EQ(unknown[u"resultCount"].toInt(-1), 0);
    EXPECT_TRUE(unknown[u"results"].toArray().isEmpty());
}

} // namespace
