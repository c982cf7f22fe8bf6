/*
 * Asks the sample service for fairs, messages, cards and weather, and holds the dates in the
 * replies against the real clock. SetUp() clears the service's content day after the base set-up,
 * so the tests make no use of a fixed date. list() adds a token, checks the reply's error code and
 * hands back the rows, whose date texts day() and time() turn into comparable values.
 */
#include "HttpProbe.h"
#include "support/ServiceFixture.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Gives an invalid date if the text does not have this exact form, which includes a null value.
QDate day(const QJsonValue &value) {
    return QDate::fromString(value.toString(), QStringLiteral("yyyy-MM-dd"));
}

QDateTime time(const QJsonValue &value) {
    return QDateTime::fromString(value.toString(), kTimeFormat);
}

// The content read on the clock's day, as the program serves it.
class ContentDatesTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        service.setContentDay(std::nullopt);
    }
    QJsonArray list(const QString &path, const QByteArray &form) {
        // The token is appended with "&", so form is expected to hold at least one field.
        const QByteArray body =
            form + "&token=" + service.issueToken(QStringLiteral("10001")).token.toUtf8();
        const QJsonObject reply = probe.post(baseUrl(), path, body).json();
        // The default of -1 matters: a reply without a numeric errcode would otherwise read as 0
        // and pass for a success. If the list itself is absent, the result is an empty array, so
        // callers check for that before looping, as an empty loop would test nothing.
        EXPECT_EQ(reply[u"errcode"].toInt(-1), 0) << path.toStdString();
        return reply[u"data"][u"list"].toArray();
    }

    HttpProbe probe;
};

TEST_F(ContentDatesTest, FairsAreAheadAndMessagesRecent) {
    // Read once, so that all rows in both languages are held against the same moment.
    const QDate today = QDate::currentDate();
    const QDateTime now = QDateTime::currentDateTime();
    for (const QByteArray isEn : {"0", "1"}) {
        SCOPED_TRACE(isEn.constData());
        const QJsonArray fairs = list(QStringLiteral("information/information-api/index"),
                                      "seat_id=4&cate_id=401&pages=20&is_en=" + isEn);
        ASSERT_FALSE(fairs.isEmpty());
        int ahead = 0;
        for (const QJsonValue &fair : fairs) {
            EXPECT_GE(day(fair[u"end_time"]), today) << "an upcoming fair that has ended";
            EXPECT_LE(day(fair[u"start_time"]), today.addDays(42)) << "more than six weeks off";
            EXPECT_LE(time(fair[u"create_time"]), now) << "written in the future";
            // A fair that opens today is already under way and does not count. At least one must
            // start tomorrow or later.
            ahead += day(fair[u"start_time"]) > today ? 1 : 0;
        }
        EXPECT_GT(ahead, 0) << "no fair still to open";

        const QJsonArray messages =
            list(QStringLiteral("notice/notice-api/index"), "start_page=0&pages=50&is_en=" + isEn);
        ASSERT_FALSE(messages.isEmpty());
        for (const QJsonValue &message : messages) {
            const QDateTime sent = time(message[u"create_time"]);
            EXPECT_LE(sent, now) << message[u"notice_id"].toString().toStdString();
            EXPECT_GE(sent, now.addDays(-7)) << message[u"notice_id"].toString().toStdString();
        }
    }
}

TEST_F(ContentDatesTest, CardsExpireAgainstTodayAndWeatherIsReportedNow) {
    const QDate today = QDate::currentDate();
    const QJsonArray valid = list(QStringLiteral("information/expense-api/index"), "pages=50");
    const QJsonArray over =
        list(QStringLiteral("information/expense-api/index"), "pages=50&is_over=1");
    ASSERT_FALSE(valid.isEmpty());
    ASSERT_FALSE(over.isEmpty());
    // The two lists meet at today: a card whose last day is today is still valid, and one that
    // ended yesterday is over.
    for (const QJsonValue &card : valid)
        EXPECT_GE(day(card[u"end_time"]), today);
    for (const QJsonValue &card : over)
        EXPECT_LT(day(card[u"end_time"]), today);

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("key"), QStringLiteral("k"));
    query.addQueryItem(QStringLiteral("city"), QStringLiteral("上海"));
    // The city name is not ASCII, so the query is percent-encoded before it goes into the address.
    const QJsonObject weather = probe
                                    .get(baseUrl(), QStringLiteral("map-service/weather/live?") +
                                                        query.toString(QUrl::FullyEncoded))
                                    .json();
    const QJsonArray lives = weather[u"lives"].toArray();
    ASSERT_EQ(lives.size(), 1);
    // Seconds from the report to now. A report stamped ahead of the clock gives a negative age and
    // fails; the upper limit is an hour plus a minute of slack, 3660 seconds.
    const qint64 age = time(lives.first()[u"reporttime"]).secsTo(QDateTime::currentDateTime());
    EXPECT_GE(age, 0);
    EXPECT_LE(age, 3600 + 60);
}

} // namespace
