/*
 * Checks deliberately spoiled replies at three levels: one fault applied directly to a fixed
 * reply, faults drawn by a seeded injector, and faults sent by a running service to a real HTTP
 * client. The direct tests name the fault themselves, so no draw affects them. The draw tests
 * compare runs with each other and read the injector's counters. The last test sorts what the
 * client receives into named outcomes, then removes the injector and expects the sound reply
 * again.
 */
#include "HttpProbe.h"
#include "support/ServiceFixture.h"

#include <QJsonArray>
#include <QJsonDocument>

using sample::Answer;
using sample::Fault;
using sample::FaultInjector;
using sample::RecordedRequest;

namespace {

const QString kList = QStringLiteral("test/list");

// The body holds a number, a string, a boolean and a list of records, so a swap of types has one
// of each to act on. The total of 2 matches the list length, which lets the empty-list case show
// that the total is left as it was.
Answer listAnswer() {
    const QByteArray body =
        R"({"errcode":0,"errmsg":"success","data":{"total":2,"name":"上海","open":true,)"
        R"("list":[{"id":1,"title":"a"},{"id":2,"title":"b"}]}})";
    return Answer{200, body, "application/json"};
}

RecordedRequest requestOf(const QString &path, const QByteArray &body = "is_en=1") {
    RecordedRequest request;
    request.method = "POST";
    request.path = path;
    request.headers.insert("content-type", "application/x-www-form-urlencoded");
    request.body = body;
    return request;
}

// A body that is not a JSON object gives an empty object, so lookups on it yield undefined values
// instead of failing.
QJsonObject jsonOf(const Answer &answer) {
    return QJsonDocument::fromJson(answer.body).object();
}

TEST(FaultInjectorTest, EachFaultSpoilsTheReplyItsOwnWay) {
    const RecordedRequest request = requestOf(kList);
    const Answer sound = listAnswer();
    // The checks are std::function because the CutBody one captures the sound reply by reference;
    // that reply is declared before the table and outlives it.
    struct Case {
        Fault fault;
        std::function<void(const Answer &)> check;
    } cases[] = {
        {Fault::ServerError, [](const Answer &a) { EXPECT_EQ(a.status, 500); }},
        {Fault::Late, [](const Answer &a) { EXPECT_EQ(a.delayMs, 3000); }},
        {Fault::ClosedConnection, [](const Answer &a) { EXPECT_TRUE(a.dropConnection); }},
        {Fault::HtmlPage,
         [](const Answer &a) {
             EXPECT_EQ(a.contentType, "text/html");
             EXPECT_TRUE(QJsonDocument::fromJson(a.body).isNull());
         }},
        {Fault::CutBody,
         [&](const Answer &a) {
             // The cut body has to be a shorter prefix of the original that no longer parses, not
             // merely some other invalid text.
             EXPECT_TRUE(sound.body.startsWith(a.body));
             EXPECT_LT(a.body.size(), sound.body.size());
             EXPECT_TRUE(QJsonDocument::fromJson(a.body).isNull());
         }},
        {Fault::WrongTypes,
         [](const Answer &a) {
             const QJsonObject data = jsonOf(a)["data"].toObject();
             // toInt() also gives 0 for a missing errcode, so it is the type checks below that
             // show the envelope and its data survived.
             EXPECT_EQ(jsonOf(a)["errcode"].toInt(), 0);
             EXPECT_TRUE(data["total"].isString());
             EXPECT_TRUE(data["name"].isDouble());
             EXPECT_TRUE(data["open"].isString());
             // The swap reaches into nested records: the list is still an array here, but the
             // title "a" has become a number.
             EXPECT_TRUE(data["list"][0]["title"].isDouble());
         }},
        {Fault::EmptyList,
         [](const Answer &a) {
             const QJsonObject data = jsonOf(a)["data"].toObject();
             // The total still says 2 while the list holds nothing, so a client cannot rely on the
             // two agreeing.
             EXPECT_EQ(data["total"].toInt(), 2);
             EXPECT_TRUE(data["list"].isArray());
             EXPECT_TRUE(data["list"].toArray().isEmpty());
         }},
        {Fault::SessionExpired,
         [](const Answer &a) {
             EXPECT_EQ(jsonOf(a)["errcode"].toInt(), 10000);
             EXPECT_EQ(jsonOf(a)["errmsg"].toString(),
                       "Your session has expired, please sign in again");
         }},
        {Fault::EmptyRefusal,
         [](const Answer &a) {
             EXPECT_NE(jsonOf(a)["errcode"].toInt(), 0);
             EXPECT_EQ(jsonOf(a)["errmsg"].toString(), "");
         }},
    };
    for (const Case &c : cases) {
        // Several checks look alike in a failure message; the trace adds the name of the fault.
        SCOPED_TRACE(sample::faultName(c.fault).toStdString());
        // The 3000 passed here is the delay in milliseconds that the Late case reads back from
        // delayMs.
        c.check(FaultInjector::faulted(c.fault, request, sound, 3000));
    }
}

TEST(FaultInjectorTest, TheOtherWrongTypesSwapListsAndRecords) {
    // The last argument, 1, picks another variant of the swap: the list itself becomes a string,
    // while the name, a number in the case table above, keeps its text.
    const Answer a =
        FaultInjector::faulted(Fault::WrongTypes, requestOf(kList), listAnswer(), 3000, 1);
    const QJsonObject data = jsonOf(a)["data"].toObject();
    EXPECT_TRUE(data["list"].isString());
    EXPECT_EQ(data["name"].toString(), "上海");
}

TEST(FaultInjectorTest, EnvelopeFaultsOnAPictureCutIt) {
    // A picture has no JSON envelope to alter, so these four faults fall back to cutting the body
    // in half: 64 bytes become 32, and the content type stays.
    const Answer picture{200, QByteArray(64, 'p'), "image/png"};
    for (Fault fault :
         {Fault::WrongTypes, Fault::EmptyList, Fault::SessionExpired, Fault::EmptyRefusal}) {
        const Answer a = FaultInjector::faulted(fault, requestOf("images/a.png"), picture, 3000);
        EXPECT_EQ(a.contentType, "image/png");
        EXPECT_EQ(a.body.size(), 32);
    }
}

TEST(FaultInjectorTest, TheDrawDependsOnSeedPathAndCountOnly) {
    // Each call starts a fresh injector and files the outcomes by path, in order of arrival.
    // Comparing two results therefore ignores how the paths were interleaved but not the order
    // within one path.
    const auto run = [](quint32 seed, const QStringList &order) {
        FaultInjector faults(seed, 0.5, 3000);
        QHash<QString, QStringList> perPath;
        for (const QString &path : order) {
            const Answer a = faults.apply(requestOf(path), listAnswer());
            // The + binds tighter than <<, so body, status, delay and dropped connection form one
            // entry per reply, and a change in one of them makes the runs differ.
            perPath[path] << QString::fromUtf8(a.body.toBase64()) + QString::number(a.status) +
                                 QString::number(a.delayMs) + QString::number(a.dropConnection);
        }
        return perPath;
    };
    QStringList order;
    for (int i = 0; i < 40; ++i)
        order << QStringLiteral("a") << QStringLiteral("b");
    QStringList shuffled = order;
    // Rotating by one turns a, b, a, b into b, a, b, a. Each path still gets 40 requests, so its
    // n-th request must draw the same outcome as before.
    std::rotate(shuffled.begin(), shuffled.begin() + 1, shuffled.end());
    EXPECT_EQ(run(7, order), run(7, shuffled));
    EXPECT_NE(run(7, order), run(8, order));
}

TEST(FaultInjectorTest, TheRateIsTheShareOfFaultyReplies) {
    for (double rate : {0.0, 0.2, 1.0}) {
        FaultInjector faults(3, rate, 3000);
        const int n = 2000;
        // Spreading the requests over 17 paths mixes many paths and counts, instead of measuring
        // the rate on a single path's sequence.
        for (int i = 0; i < n; ++i)
            faults.apply(requestOf(QStringLiteral("p%1").arg(i % 17)), listAnswer());
        int faulty = 0;
        // Fault values are taken as 0 to kFaultCount - 1, so the sum covers every kind the
        // injector counts.
        for (int k = 0; k < sample::kFaultCount; ++k)
            faulty += faults.count(static_cast<Fault>(k));
        EXPECT_EQ(faults.replies(), n);
        // At a rate of 0.2 the 2000 replies should give about 400 faults, and 340 to 460 are
        // accepted. The seed is fixed, so the result repeats from run to run.
        EXPECT_NEAR(double(faulty) / n, rate, 0.03) << rate;
        if (rate == 1.0) {
            for (int k = 0; k < sample::kFaultCount; ++k)
                EXPECT_GT(faults.count(static_cast<Fault>(k)), 0) << k;
        }
    }
}

class FaultyServiceTest : public testsupport::ServiceTest {};

TEST_F(FaultyServiceTest, TheServiceSendsTheFaultsOnTheWire) {
    service.setOverride(kList, [](const RecordedRequest &) { return listAnswer(); });
    // A rate of 1.0 spoils each reply, and the service takes ownership of the injector. The delay
    // is 300 ms here, so late replies do not slow the loop much and stay well within the probe's
    // time-out.
    service.setFaults(std::make_unique<FaultInjector>(1, 1.0, 300));
    HttpProbe probe;
    QSet<QString> outcomes;
    for (int i = 0; i < 60; ++i) {
        const ProbeResult r = probe.post(baseUrl(), kList, "is_en=0");
        // The order of these tests matters. A 500 also sets a network error, so status 0 is needed
        // to recognise a missing answer, and an HTML page must be caught before the JSON test,
        // which would count it as cut.
        if (r.error != QNetworkReply::NoError && r.status == 0)
            outcomes << QStringLiteral("no answer");
        else if (r.status == 500)
            outcomes << QStringLiteral("500");
        else if (r.contentType.startsWith("text/html"))
            outcomes << QStringLiteral("html");
        else if (r.json().isEmpty())
            outcomes << QStringLiteral("cut");
        else if (r.json()["errcode"].toInt() == 10000)
            outcomes << QStringLiteral("10000");
        else
            outcomes << QStringLiteral("envelope");
    }
    // A closed connection makes the client send the request again, to another draw.
    outcomes.remove(QStringLiteral("no answer"));
    // Late, WrongTypes, EmptyList and EmptyRefusal all end up as "envelope", since their bodies
    // still parse and carry another errcode than 10000.
    EXPECT_EQ(outcomes, (QSet<QString>{"500", "html", "cut", "10000", "envelope"}));
    // Dropped connections are counted at the injector, because a resent request can hide them from
    // the client.
    EXPECT_GT(service.faults()->count(Fault::ClosedConnection), 0);
    // Resent requests use draws of their own, so 60 posts can make more than 60 replies.
    EXPECT_GE(service.faults()->replies(), 60);

    // A null injector turns the faults off; the override stays, so the sound body must arrive byte
    // for byte.
    service.setFaults(nullptr);
    EXPECT_EQ(probe.post(baseUrl(), kList, "is_en=0").body, listAnswer().body);
}

} // namespace
