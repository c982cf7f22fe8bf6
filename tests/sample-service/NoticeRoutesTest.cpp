/*
 * Exercises the message list and its read marks over HTTP, with sessions issued directly by the
 * service instead of through a login. Each request goes through call(), which demands HTTP status
 * 200 even where a refusal is expected, because refusals are reported in errcode. page() adds the
 * demand that errcode is 0 and returns the data part. The read test compares the list before and
 * after one message is marked, and between two users.
 */
#include "HttpProbe.h"
#include "support/ServiceFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace {

const QString kNotices = QStringLiteral("notice/notice-api/index");
const QString kSetRead = QStringLiteral("notice/notice-api/set-read");

class NoticeRoutesTest : public testsupport::ServiceTest {
protected:
    QJsonObject call(const QString &path, const QByteArray &form, const QString &token) {
        // The token goes last in the form; an empty one is still sent, as "&token=", and stands
        // for a call without a session.
        const ProbeResult result = probe.post(baseUrl(), path, form + "&token=" + token.toUtf8());
        EXPECT_EQ(result.status, 200);
        return result.json();
    }
    QJsonObject page(const QByteArray &form, const QString &token) {
        const QJsonObject reply = call(kNotices, form, token);
        // The default of -1 makes a reply without errcode fail instead of passing as 0.
        EXPECT_EQ(reply[u"errcode"].toInt(-1), 0) << form.constData();
        return reply[u"data"].toObject();
    }
    // Gives an empty object when no row has the id, so is_read then reads as 0.
    static QJsonObject byId(const QJsonObject &data, const QString &id) {
        for (const QJsonValue &row : data[u"list"].toArray()) {
            if (row[u"notice_id"].toString() == id)
                return row.toObject();
        }
        return {};
    }
    QString tokenOf(const QString &uid) { return service.issueToken(uid).token; }

    HttpProbe probe;
};

TEST_F(NoticeRoutesTest, PagesMessagesInTheCallsLanguage) {
    const QString token = tokenOf(QStringLiteral("10001"));
    // %5B%5D is the encoded [] of an array parameter. Pages count from 0, so start_page=0 with
    // pages=20 asks for the first 20 messages.
    const QJsonObject first = page("type_arr%5B%5D=1&start_page=0&pages=20", token);
    // Despite its name this is compared as a count of messages: with 25 of them, the second page
    // must hold 25 - 20 = 5.
    const qint64 total = first[u"total_pages"].toInteger();
    ASSERT_GT(total, 20);
    EXPECT_EQ(first[u"list"].toArray().size(), 20);
    EXPECT_EQ(page("type_arr%5B%5D=1&start_page=1&pages=20", token)[u"list"].toArray().size(),
              total - 20);
    EXPECT_TRUE(page("type_arr%5B%5D=7", token)[u"list"].toArray().isEmpty());

    // One of each way of opening; the web address one points at a page of the service.
    QSet<qint64> linkTypes;
    QJsonObject address;
    const QJsonObject all = page("type_arr%5B%5D=1&pages=100&is_en=1", token);
    for (const QJsonValue &row : all[u"list"].toArray()) {
        linkTypes.insert(row[u"link_type"].toInteger());
        if (row[u"link_type"].toInteger() == 2)
            address = row.toObject();
        EXPECT_FALSE(row[u"title"].toString().isEmpty());
    }
    EXPECT_TRUE(linkTypes.contains(1) && linkTypes.contains(2) && linkTypes.contains(3));
    // The address is absolute, while get() adds the base and a slash itself, so both are stripped
    // before the page is fetched.
    EXPECT_TRUE(address[u"param"].toString().startsWith(baseUrl() + QStringLiteral("/pages/en/")));
    EXPECT_TRUE(
        probe.get(baseUrl(), address[u"param"].toString().mid(baseUrl().size() + 1)).status == 200);
}

TEST_F(NoticeRoutesTest, ReadStateIsPerUserAndNeedsASession) {
    const QString alice = tokenOf(QStringLiteral("10001"));
    const QString bob = tokenOf(QStringLiteral("10002"));
    const QByteArray all = "type_arr%5B%5D=1&pages=100";
    const QJsonObject before = page(all, alice);
    QString id;
    for (const QJsonValue &row : before[u"list"].toArray()) {
        // Picks the first unread message; the default of -1 keeps a row without is_read from
        // counting as unread.
        if (row[u"is_read"].toInt(-1) == 0 && id.isEmpty())
            id = row[u"notice_id"].toString();
    }
    ASSERT_FALSE(id.isEmpty());
    const qint64 unread = before[u"read_data"][u"all_no_readnum"].toInteger();

    EXPECT_EQ(call(kSetRead, "notice_id=" + id.toUtf8(), alice)[u"errcode"].toInt(-1), 0);
    const QJsonObject after = page(all, alice);
    EXPECT_EQ(byId(after, id)[u"is_read"].toInt(), 1);
    // The unread count has to follow the mark, dropping by exactly one.
    EXPECT_EQ(after[u"read_data"][u"all_no_readnum"].toInteger(), unread - 1);
    EXPECT_EQ(byId(page(all, bob), id)[u"is_read"].toInt(), 0);

    // Here the default is 0, so that a reply without errcode fails this inequality.
    EXPECT_NE(call(kSetRead, "notice_id=nope", alice)[u"errcode"].toInt(0), 0);
    EXPECT_EQ(call(kNotices, all, QString())[u"errcode"].toInt(), 10000);
    EXPECT_EQ(call(kSetRead, "notice_id=" + id.toUtf8(), QString())[u"errcode"].toInt(), 10000);
}

} // namespace
