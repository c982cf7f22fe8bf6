/*
 * Drives the content endpoints of a running sample service over HTTP and checks the JSON, HTML
 * pages and pictures that come back. Form requests go through call(), which expects status 200 and
 * returns the parsed reply; list() builds on it, expecting errcode 0 and unwrapping data.list, and
 * ids() reduces rows to their ids so that order can be compared. Tests that need a user take a
 * token from tokenOf(), and full addresses found in replies are followed with fetch(). Expected
 * ids and counts are those of the service's sample content, so editing that content can break
 * them.
 */
#include "HttpProbe.h"
#include "support/ServiceFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace {

// Paths carry no leading slash, because HttpProbe puts the "/" between the base URL and the path
// itself.
const QString kBanners = QStringLiteral("banner/banner-api/index");
const QString kCategories = QStringLiteral("information/information-category-api/index");
const QString kSearchAll = QStringLiteral("information/information-category-api/search-all");
const QString kItems = QStringLiteral("information/information-api/index");
const QString kItemInfo = QStringLiteral("information/information-api/info");
const QString kItemAdd = QStringLiteral("information/information-api/add-collect");
const QString kItemDel = QStringLiteral("information/information-api/del-collect");
const QString kGuessLike = QStringLiteral("information/information-api/guess-like");
const QString kFollow = QStringLiteral("information/information-follow-api/index");
const QString kCards = QStringLiteral("information/expense-api/index");
const QString kCardInfo = QStringLiteral("information/expense-api/info");
const QString kCardAdd = QStringLiteral("information/expense-api/add-collect");
const QString kCardDel = QStringLiteral("information/expense-api/del-collect");

bool hasHan(const QByteArray &json) {
    static const QRegularExpression kHan(QStringLiteral("\\p{Han}"));
    return QString::fromUtf8(json).contains(kHan);
}

// QJsonDocument takes only an array or an object as its root. A value of another kind, or a
// missing one, turns into an empty object here, and hasHan() then finds nothing in it.
QByteArray compact(const QJsonValue &value) {
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

class ContentRoutesTest : public testsupport::ServiceTest {
protected:
    // An empty token means that no token field is sent at all, which is how the tests make
    // anonymous calls.
    QJsonObject call(const QString &path, const QByteArray &form, const QString &token = {}) {
        QByteArray body = form;
        // With token T, the form "id=9" becomes "id=9&token=T" and an empty form becomes
        // "token=T".
        if (!token.isEmpty())
            body += (body.isEmpty() ? "token=" : "&token=") + token.toUtf8();
        const ProbeResult result = probe.post(baseUrl(), path, body);
        // An ASSERT cannot be used in a function that returns a value, so after a bad status the
        // caller still goes on with whatever JSON the body gives.
        EXPECT_EQ(result.status, 200) << path.toStdString() << " " << body.constData();
        return result.json();
    }
    QJsonArray list(const QString &path, const QByteArray &form, const QString &token = {}) {
        const QJsonObject reply = call(path, form, token);
        // The default of -1 makes a missing or non-numeric errcode count as a failure; a plain
        // toInt() would turn it into 0, the success code.
        EXPECT_EQ(reply[u"errcode"].toInt(-1), 0) << path.toStdString() << " " << form.constData();
        // A reply without data or list gives an empty array here, not an error, so a test that
        // loops over the rows has to check for emptiness first.
        return reply[u"data"][u"list"].toArray();
    }
    // Keeps order and duplicates. An id sent as a JSON number would come out as an empty string,
    // so comparing with "4201" also pins ids to being strings.
    static QStringList ids(const QJsonArray &rows) {
        QStringList out;
        for (const QJsonValue &row : rows)
            out << row[u"id"].toString();
        return out;
    }
    // Asks the service object in this process directly, so the tests need no sign-in request.
    QString tokenOf(const QString &uid) { return service.issueToken(uid).token; }
    // A GET of an address that the service handed out.
    ProbeResult fetch(const QString &address) {
        // The slash is part of the check, so that a longer port number starting with the same
        // digits does not pass. With a base URL of 21 characters, mid(22) then leaves the relative
        // path that the probe expects.
        EXPECT_TRUE(address.startsWith(baseUrl() + u'/')) << address.toStdString();
        return probe.get(baseUrl(), address.mid(baseUrl().size() + 1));
    }

    HttpProbe probe;
};

TEST_F(ContentRoutesTest, EveryPathAnswersInBothLanguages) {
    const QString token = tokenOf(QStringLiteral("10001"));
    struct Case {
        QString path;
        QByteArray form;
    };
    const Case cases[] = {
        {kBanners, "seat_id=3"},
        {kBanners, "seat_id=6"},
        {kCategories, "seat_id=1&is_app=1&pid=0"},
        {kCategories, "seat_id=4"},
        {kSearchAll, "key_word=a&is_app=1&pages=10"},
        {kItems, "seat_id=4&cate_id=401"},
        {kItemInfo, "id=4201&seat_id=4"},
        {kCategories, "seat_id=3"},
        {kItems, "seat_id=3&cate_id=301"},
        {kItemInfo, "id=3101&seat_id=3"},
        {kFollow, "inid=3101"},
        {kGuessLike, "num=10&is_app=1"},
        {kFollow, "inid=4001"},
        {kCards, "cate_id=501&is_over=0"},
        {kCardInfo, "id=3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " " + c.form.toStdString());
        const QJsonObject zh = call(c.path, c.form + "&is_en=0", token);
        const QJsonObject en = call(c.path, c.form + "&is_en=1", token);
        // These stop the test at the first error reply, whose data would say nothing about the
        // language.
        ASSERT_EQ(zh[u"errcode"].toInt(-1), 0);
        ASSERT_EQ(en[u"errcode"].toInt(-1), 0);
        // Also shows that there is data at all: an empty list has no Chinese in it, and the
        // English check below would pass on it unnoticed.
        EXPECT_TRUE(hasHan(compact(zh[u"data"])));
        EXPECT_FALSE(hasHan(compact(en[u"data"])));
        EXPECT_FALSE(hasHan(en[u"errmsg"].toString().toUtf8()));
    }
    // Paths without data answer in the language too.
    const QJsonObject saved = call(kItemAdd, "inid=4201&type=3&is_en=0", token);
    // Checked before the message, since a Chinese error text would satisfy the next line just as
    // well.
    EXPECT_EQ(saved[u"errcode"].toInt(-1), 0);
    EXPECT_TRUE(hasHan(saved[u"errmsg"].toString().toUtf8()));
}

TEST_F(ContentRoutesTest, PagingThroughAWholeListGivesEachRowOnce) {
    const QString token = tokenOf(QStringLiteral("10001"));
    struct Case {
        QString path;
        QByteArray form;
        // A lower bound, so the content may grow, while a list that comes back empty or cut short
        // still fails.
        qsizetype atLeast;
    };
    // The empty form makes the body start with "&pages=", so the service has to accept an empty
    // first pair. The 41 rows of the special zone come as 20, 20 and 1 at the largest page size.
    const Case cases[] = {
        {kItems, "", 30},
        {kItems, "seat_id=1", 20},
        {kItems, "seat_id=1&cate_id=102", 6},
        {kItems, "seat_id=3&cate_id=301", 41}, // three pages of the special zone
        {kCards, "is_over=0", 15},
        {kCategories, "seat_id=2&is_app=1", 6},
        {kFollow, "inid=4001", 3},
    };
    for (const Case &c : cases) {
        // Size 1 turns each row into a request of its own. The loop below stops after 100 pages,
        // so at that size a list of more than 100 rows would stay incomplete and fail.
        for (const int pageSize : {1, 4, 20}) {
            SCOPED_TRACE(c.path.toStdString() + " " + c.form.toStdString() + " pages " +
                         std::to_string(pageSize));
            QStringList held;
            // The app's rule: ask for the next page while holding fewer rows than total_pages.
            for (int page = 0; page < 100; ++page) {
                // In these requests pages is the number of rows per page and start_page the page
                // index, counted from 0.
                const QJsonObject reply = call(c.path,
                                               c.form + "&pages=" + QByteArray::number(pageSize) +
                                                   "&start_page=" + QByteArray::number(page),
                                               token);
                const QJsonArray rows = reply[u"data"][u"list"].toArray();
                EXPECT_LE(rows.size(), pageSize);
                held << ids(rows);
                // total_pages is compared with rows held, so it has to be a row count. With 6 rows
                // at size 4, 4 are held after page 0 and the loop goes on; after page 1 it holds 6
                // and stops. The empty-page test ends the loop when the total promises more rows
                // than are delivered.
                if (held.size() >= reply[u"data"][u"total_pages"].toInteger() || rows.isEmpty())
                    break;
            }
            EXPECT_GE(held.size(), c.atLeast);
            // The set drops repeated ids, so equal sizes mean that no row came twice.
            EXPECT_EQ(QSet<QString>(held.begin(), held.end()).size(), held.size());
            // The same list in one page of 100 is the reference: it catches rows skipped or
            // reordered between pages, which the two checks above would miss.
            EXPECT_EQ(held, ids(list(c.path, c.form + "&pages=100", token)));
        }
    }
}

TEST_F(ContentRoutesTest, ListsFilterBySlotCategoryKeywordAndSubCategory) {
    EXPECT_EQ(ids(list(kItems, "seat_id=4&cate_id=402")), (QStringList{"4201", "4202", "4203"}));
    // A channel category lists the items of its sub-categories.
    EXPECT_EQ(list(kItems, "seat_id=1&cate_id=102").size(), 6);
    // 111 is one of the sub-categories of 102, as the category check below shows, so these two
    // rows are among the six just counted.
    EXPECT_EQ(ids(list(kItems, "seat_id=1&cate_id=111")), (QStringList{"1111", "1112"}));
    // The keyword is percent-encoded by hand because call() sends the form bytes as they are. Each
    // language is searched with its own keyword, and both must find item 1011 alone.
    EXPECT_EQ(ids(list(kItems, "key_word=%E8%B6%8A%E5%89%A7&is_en=0")), QStringList{"1011"});
    EXPECT_EQ(ids(list(kItems, "key_word=OPERA&is_en=1")), QStringList{"1011"});

    // Sub-categories of a channel; is_app 1 leaves out what the app does not show.
    EXPECT_EQ(ids(list(kCategories, "seat_id=1&pid=102&is_app=1")),
              (QStringList{"111", "112", "113"}));
    // The next line asks for the same list without is_app and must find 109. Without that, this
    // check would also pass if 109 were missing from the content altogether.
    EXPECT_FALSE(ids(list(kCategories, "seat_id=1&is_app=1")).contains(u"109"));
    EXPECT_TRUE(ids(list(kCategories, "seat_id=1")).contains(u"109"));

    // Search results name what each page lists: information by pid and seat, cards by id.
    const QJsonArray groups = list(kSearchAll, "key_word=hotel&is_en=1&pages=10");
    // The loop below would pass without checking anything on an empty result.
    ASSERT_FALSE(groups.isEmpty());
    for (const QJsonValue &group : groups) {
        // Groups with expense 0 lead to information items. The group's pid, not its id, becomes
        // cate_id in the follow-up request, and each such group must lead to at least one row.
        if (group[u"expense"].toInt() == 0) {
            const QByteArray form =
                "key_word=hotel&is_en=1&seat_id=" + group[u"seat_id"].toString().toUtf8() +
                "&cate_id=" + group[u"pid"].toString().toUtf8();
            EXPECT_FALSE(list(kItems, form).isEmpty()) << form.constData();
        }
    }
    // "metro" finds an item (a hotel at a metro exit) and a card category.
    QJsonObject cardGroup;
    // If there were several card groups, the last would be kept. For cards the group's own id is
    // the cate_id.
    for (const QJsonValue &group : list(kSearchAll, "key_word=metro&is_en=1")) {
        if (group[u"expense"].toInt() == 1)
            cardGroup = group.toObject();
    }
    ASSERT_FALSE(cardGroup.isEmpty());
    EXPECT_EQ(
        ids(list(kCards, "key_word=metro&is_en=1&cate_id=" + cardGroup[u"id"].toString().toUtf8())),
        QStringList{"9"});
    // Two encoded spaces: a blank keyword has to give a successful but empty reply instead of
    // matching everything.
    EXPECT_TRUE(list(kSearchAll, "key_word=%20%20").isEmpty());
}

TEST_F(ContentRoutesTest, FavouritesArePerUser) {
    const QString alice = tokenOf(QStringLiteral("10001"));
    const QString bob = tokenOf(QStringLiteral("10002"));
    // The starting point: with a favourite already present, the exact lists below would not prove
    // what the add calls did.
    EXPECT_TRUE(list(kItems, "seat_id=4&collect=1", alice).isEmpty());

    EXPECT_EQ(call(kItemAdd, "inid=4001&type=3", alice)[u"errcode"].toInt(-1), 0);
    EXPECT_EQ(call(kItemAdd, "inid=4201&type=3", alice)[u"errcode"].toInt(-1), 0);
    EXPECT_EQ(call(kItemAdd, "inid=6001&type=3", bob)[u"errcode"].toInt(-1), 0);

    // 4201 was saved after 4001 and is expected first, so the latest favourite leads the list.
    EXPECT_EQ(ids(list(kItems, "seat_id=4&collect=1", alice)), (QStringList{"4201", "4001"}));
    // collect combines with the other filters: the category narrows the two favourites to one.
    EXPECT_EQ(ids(list(kItems, "seat_id=4&cate_id=401&collect=1", alice)), QStringList{"4001"});
    EXPECT_TRUE(list(kItems, "seat_id=4&collect=1", bob).isEmpty());
    EXPECT_EQ(ids(list(kItems, "seat_id=6&collect=1", bob)), QStringList{"6001"});

    const auto savedFlag = [&](const QString &token) {
        // Item detail sits directly in the data array. The default of -1 keeps a missing item or
        // flag from passing as 0, "not saved".
        return call(kItemInfo, "id=4001&seat_id=4", token)[u"data"][0][u"is_collect"].toInt(-1);
    };
    EXPECT_EQ(savedFlag(alice), 1);
    EXPECT_EQ(savedFlag(bob), 0);
    // The detail still answers without a token, with the flag at 0.
    EXPECT_EQ(savedFlag(QString()), 0);

    EXPECT_EQ(call(kItemDel, "inid=4001&type=3", alice)[u"errcode"].toInt(-1), 0);
    EXPECT_EQ(ids(list(kItems, "seat_id=4&collect=1", alice)), QStringList{"4201"});
    // The default is 0 here, the reverse of the success checks: a reply without errcode must not
    // count as the expected refusal.
    EXPECT_NE(call(kItemAdd, "inid=999999&type=3", alice)[u"errcode"].toInt(0), 0);

    // Cards: claimed per user; the seeded account already holds expired cards.
    EXPECT_EQ(ids(list(kCards, "collect=1&is_over=1", alice)), (QStringList{"6", "12"}));
    // Card 1 is held before the test adds anything, so it stays in the lists after card 9 is added
    // and after it is removed.
    EXPECT_EQ(ids(list(kCards, "collect=1&is_over=0", alice)), QStringList{"1"});
    EXPECT_EQ(call(kCardAdd, "exp_id=9", alice)[u"errcode"].toInt(-1), 0);
    EXPECT_EQ(ids(list(kCards, "collect=1&is_over=0", alice)), (QStringList{"9", "1"}));
    EXPECT_TRUE(list(kCards, "collect=1&is_over=0", bob).isEmpty());
    EXPECT_NE(call(kCardAdd, "exp_id=6", bob)[u"errcode"].toInt(0), 0); // expired

    // Card detail is wrapped in data.list, unlike item detail, which is the data array itself.
    const QJsonObject own = call(kCardInfo, "id=9", alice)[u"data"][u"list"][0].toObject();
    const QJsonObject other = call(kCardInfo, "id=9", bob)[u"data"][u"list"][0].toObject();
    EXPECT_EQ(own[u"is_collect"].toInt(), 1);
    // The 12-character code goes to the user who holds the card. Another user gets the same card
    // with an empty id_code.
    EXPECT_EQ(own[u"id_code"].toString().size(), 12);
    EXPECT_EQ(other[u"is_collect"].toInt(), 0);
    EXPECT_TRUE(other[u"id_code"].toString().isEmpty());

    EXPECT_EQ(call(kCardDel, "exp_id=9", alice)[u"errcode"].toInt(-1), 0);
    EXPECT_EQ(ids(list(kCards, "collect=1&is_over=0", alice)), QStringList{"1"});
}

TEST_F(ContentRoutesTest, SignedInCallsAnswer10000AfterExpiry) {
    const QString token = tokenOf(QStringLiteral("10001"));
    // Shows that the token works before the expiry, so the code expected below comes from the
    // expiry and not from a token that was never good.
    EXPECT_EQ(call(kItemAdd, "inid=4001&type=3", token)[u"errcode"].toInt(-1), 0);
    service.expireAllTokens();
    // The two index entries need a user only because of collect=1; the last check of the test
    // browses the item list with the same expired token.
    const QByteArray calls[][2] = {
        {"information/information-api/add-collect", "inid=4001&type=3"},
        {"information/information-api/del-collect", "inid=4001&type=3"},
        {"information/information-api/index", "seat_id=4&collect=1"},
        {"information/expense-api/add-collect", "exp_id=9"},
        {"information/expense-api/del-collect", "exp_id=1"},
        {"information/expense-api/index", "collect=1&is_over=0"},
    };
    // Each call is made twice, with the expired token and with none, and both must give the same
    // code.
    for (const auto &c : calls) {
        EXPECT_EQ(call(QString::fromLatin1(c[0]), c[1], token)[u"errcode"].toInt(),
                  sample::kCodeSessionExpired)
            << c[0].constData();
        EXPECT_EQ(call(QString::fromLatin1(c[0]), c[1])[u"errcode"].toInt(),
                  sample::kCodeSessionExpired)
            << c[0].constData() << " without a token";
    }
    // Browsing needs no user.
    EXPECT_FALSE(list(kItems, "seat_id=4", token).isEmpty());
}

TEST_F(ContentRoutesTest, BannersCoverTheSlotsAndPointAtRealTargets) {
    // Gathers the types met in all four slots; the check after the loops uses it to prove that
    // every case of the switch ran.
    QSet<int> showTypes;
    for (const int seat : {3, 4, 5, 6}) {
        const QJsonArray banners = list(kBanners, "seat_id=" + QByteArray::number(seat));
        ASSERT_FALSE(banners.isEmpty()) << seat;
        for (const QJsonValue &banner : banners) {
            const int showType = banner[u"show_type"].toInt();
            showTypes.insert(showType);
            const QString param = banner[u"param"].toString();
            SCOPED_TRACE(param.toStdString());
            // show_type decides how param is read: a full address for 2, an item id for 3, a card
            // id for 4. For 5 the banner must bring its own content. A missing show_type reads as
            // 0 and ends in the default case.
            switch (showType) {
            case 2:
                EXPECT_EQ(fetch(param).status, 200);
                break;
            case 3: {
                // The banner's sed_id is passed as seat_id, since an item has detail only in its
                // own slot, as checked at the end of this test.
                const QByteArray form =
                    "id=" + param.toUtf8() + "&seat_id=" + banner[u"sed_id"].toString().toUtf8();
                EXPECT_EQ(call(kItemInfo, form)[u"data"].toArray().size(), 1);
                break;
            }
            case 4:
                EXPECT_EQ(list(kCardInfo, "id=" + param.toUtf8()).size(), 1);
                break;
            case 5:
                EXPECT_FALSE(banner[u"content"].toString().isEmpty());
                break;
            default:
                ADD_FAILURE() << "unexpected show_type " << showType;
            }
        }
    }
    EXPECT_EQ(showTypes, (QSet<int>{2, 3, 4, 5}));
    // An item asked for in another slot than its own has no detail.
    EXPECT_TRUE(call(kItemInfo, "id=4001&seat_id=1")[u"data"].toArray().isEmpty());
    EXPECT_TRUE(call(kItemInfo, "id=0")[u"data"].toArray().isEmpty());
}

TEST_F(ContentRoutesTest, PagesAndPicturesAreServed) {
    // A set, so a picture shared by several rows or by both languages is fetched once.
    QSet<QString> pictures;
    QStringList pages;
    for (const QByteArray &isEn : {QByteArray("0"), QByteArray("1")}) {
        // One page of 100 stands for the whole list; rows beyond that would not be visited.
        for (const QJsonValue &item : list(kItems, "pages=100&is_en=" + isEn)) {
            pictures.insert(item[u"img_url"].toString());
            const QJsonArray detail =
                call(kItemInfo, "id=" + item[u"id"].toString().toUtf8())[u"data"].toArray();
            // Must stop the test, because the next line reads the first element.
            ASSERT_EQ(detail.size(), 1);
            pages << detail[0][u"param"].toString();
        }
        for (const QJsonValue &card : list(kCards, "pages=100&is_en=" + isEn)) {
            pictures.insert(card[u"img_url"].toString());
            pages << call(kCardInfo,
                          "id=" + card[u"id"].toString().toUtf8())[u"data"][u"list"][0][u"param"]
                         .toString();
        }
    }
    for (const QString &page : pages) {
        // A detail's param is already a relative path and goes straight to the probe, while
        // pictures are full addresses and go through fetch().
        const ProbeResult result = probe.get(baseUrl(), page);
        EXPECT_EQ(result.status, 200) << page.toStdString();
        EXPECT_TRUE(result.contentType.startsWith("text/html")) << page.toStdString();
        // The expected language is read from the path: pages under /zh/ must contain Chinese and
        // the others must not.
        EXPECT_EQ(hasHan(result.body), page.contains(u"/zh/")) << page.toStdString();
        EXPECT_FALSE(result.body.contains("<div class=\"card\"></div>")) << page.toStdString();
    }
    for (const QString &picture : pictures) {
        const ProbeResult result = fetch(picture);
        EXPECT_EQ(result.status, 200) << picture.toStdString();
        EXPECT_EQ(result.contentType, "image/png");
        // A PNG file starts with the byte 0x89 and the letters PNG. The escape ends before the P,
        // which is not a hex digit.
        EXPECT_TRUE(result.body.startsWith("\x89PNG"));
    }
    // These have to end in 404 instead of a file. The first hides the slash of a parent step as
    // %2F, the last writes the step plainly.
    for (const char *bad : {"images/..%2Fcards.json", "images/qr.jpg", "pages/en/info/1.html",
                            "pages/fr/info/4001.html", "pages/en/../cards.json"})
        EXPECT_EQ(probe.get(baseUrl(), QString::fromLatin1(bad)).status, 404) << bad;
}

TEST_F(ContentRoutesTest, DetailPagesLeaveTheHeaderToTheScreenAndLinksShowWhatTheyOpen) {
    // Handles both reply shapes: an item's data is an array, a card's is an object with a list.
    const auto detailPage = [this](const QString &path, const QByteArray &form) {
        const QJsonValue data = call(path, form)[u"data"];
        return (data.isArray() ? data[0] : data[u"list"][0])[u"param"].toString();
    };
    const QString pages[] = {detailPage(kItemInfo, "id=4001&seat_id=4"),
                             detailPage(kItemInfo, "id=1403&is_en=1"),
                             detailPage(kCardInfo, "id=2")};
    for (const QString &page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString shown = QString::fromUtf8(probe.get(baseUrl(), page).body);
        EXPECT_TRUE(shown.contains(u"class=\"card\""));
        EXPECT_FALSE(shown.contains(u"<img")) << "the header shows the picture";
        EXPECT_FALSE(shown.contains(u"<h1>")) << "the header shows the title";
        // Cutting the path at the first "?" asks for the same page without its query, and then
        // picture and title must be there. So the query is what leaves them out, and the checks
        // above do not pass merely because the page never had them.
        const QString whole =
            QString::fromUtf8(probe.get(baseUrl(), page.section(u'?', 0, 0)).body);
        EXPECT_TRUE(whole.contains(u"<img") && whole.contains(u"<h1>"));
    }

    // A follow-up link opens a page with the link's own picture.
    const QStringList items = service.content().raw(QStringLiteral("follows")).toObject().keys();
    ASSERT_FALSE(items.isEmpty());
    for (const QString &inid : items) {
        for (const QJsonValue &link : list(kFollow, "inid=" + inid.toUtf8())) {
            SCOPED_TRACE(link[u"url"].toString().toStdString());
            const ProbeResult page = fetch(link[u"url"].toString());
            ASSERT_EQ(page.status, 200);
            // Compared as text, so the page must write the address exactly as the reply does, as
            // the first attribute of the tag.
            EXPECT_TRUE(QString::fromUtf8(page.body).contains(
                QStringLiteral("<img src=\"%1\"").arg(link[u"img_url"].toString())));
        }
    }
}

// Outside addresses of the content are pages of the service, in the call's language.
TEST_F(ContentRoutesTest, OutsideAddressesArePagesOfTheService) {
    for (const QByteArray &isEn : {QByteArray("0"), QByteArray("1")}) {
        // Filled afresh for each language, so that all addresses in it share the language expected
        // below.
        QStringList outside;
        // The list row is used only for its id; the outside address is read from the detail reply.
        for (const QJsonValue &fair : list(kItems, "seat_id=4&cate_id=401&is_en=" + isEn))
            outside << call(kItemInfo, "id=" + fair[u"id"].toString().toUtf8() +
                                           "&is_en=" + isEn)[u"data"][0][u"wsb_url"]
                           .toString();
        for (const QJsonValue &category : list(kCategories, "seat_id=1&pid=0&is_en=" + isEn)) {
            // type is compared as a string, and only categories of type 1 have their url followed.
            if (category[u"type"].toString() == u"1")
                outside << category[u"url"].toString();
        }
        // Keeps the loop below from passing on too few addresses.
        ASSERT_GE(outside.size(), 4);
        for (const QString &address : outside) {
            SCOPED_TRACE(address.toStdString());
            // fetch() also checks that the address starts with the service's own base URL, which
            // is the point of this test.
            const ProbeResult page = fetch(address);
            EXPECT_EQ(page.status, 200);
            EXPECT_EQ(hasHan(page.body), isEn == "0");
        }
    }
}

} // namespace
