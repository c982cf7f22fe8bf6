/*
 * Checks both directions in which content records cross the wire. Parameter records are turned
 * into form bodies and compared byte for byte, and JSON replies are mapped into response records
 * and compared field by field. Two small helpers carry this work, one for each direction, and some
 * tests chain them: an id read from a reply is put into the next request, so its text has to
 * survive the round trip. The paging test at the end uses neither helper and checks plain
 * arithmetic on row counts. Nothing is sent over a network, and the tests share no state.
 */
#include "app/content/BannerAdDM.h"
#include "app/content/BannerAdParam.h"
#include "app/content/ContentId.h"
#include "app/content/InformCardDetailsDM.h"
#include "app/content/InformCardDetailsParam.h"
#include "app/content/InformCardOperateParam.h"
#include "app/content/InformCategoryDM.h"
#include "app/content/InformCategoryParam.h"
#include "app/content/InformDetailsDM.h"
#include "app/content/InformDetailsParam.h"
#include "app/content/InformExpendDM.h"
#include "app/content/InformExpendParam.h"
#include "app/content/InformFollowDM.h"
#include "app/content/InformFollowParam.h"
#include "app/content/InformListDM.h"
#include "app/content/InformListParam.h"
#include "app/content/InformOperateParam.h"
#include "platform/model/FormEncoder.h"
#include "platform/model/RecordMapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using model::FormEncoder;
using model::RecordMapper;

namespace {

// A case built on this can fail in either of two steps: toForm decides which fields go out, encode
// decides how they are escaped and joined. The expected bodies have their keys in alphabetical
// order, whatever order the case assigned them in: seat_id is set before cate_id in the first
// case, yet cate_id comes first.
template <class Param> QByteArray bodyOf(const Param &param) {
    return FormEncoder::encode(RecordMapper::toForm(param));
}

// Resp can't be deduced from the argument, so callers name it. The check is an EXPECT because
// gtest's ASSERT macros can't be used in a function that returns a value; a reply that doesn't map
// is reported with its JSON, and the caller goes on with a default record.
template <class Resp> Resp replyOf(const QByteArray &json) {
    const auto reply = RecordMapper::fromJsonBytes<Resp>(json);
    EXPECT_TRUE(reply.has_value()) << json.constData();
    return reply.value_or(Resp{});
}

// Parameter records as the screens fill them: no session installed, so no token and is_en 0.
struct FormCase {
    const char *name;
    // Builds its record and encodes it only when the loop calls it, which lets cases with
    // different parameter types share one array.
    std::function<QByteArray()> body;
    QByteArray expected;
};

} // namespace

// Unset texts such as token or cate_id are left out of the body, while most unset integers go out
// with their defaults, pages as 20. Two fields can be absent although they are numbers: is_app of
// a category and is_top of a card list. The same is_top is sent as 0 by InformListParam, so the
// rule belongs to the record and not to the key.
TEST(ContentForms, BodiesAreByteExact) {
    const FormCase cases[] = {
        {"list, only seat and category set: unset integers still go out as 0",
         [] {
             InformListParam p;
             p.seat_id = 4;
             p.cate_id = "17";
             return bodyOf(p);
         },
         "cate_id=17&collect=0&is_en=0&is_hot=0&is_top=0&pages=20&seat_id=4&start_page=0&"
         "support_num=0"},
        {"list of favourites in English with a token and a later page",
         [] {
             // The space in the token must come out as %20, not as the plus sign that HTML forms
             // use for a space.
             InformListParam p;
             p.token = "tok 1";
             p.is_en = 1;
             p.seat_id = 6;
             p.collect = 1;
             p.start_page = 2;
             return bodyOf(p);
         },
         "collect=1&is_en=1&is_hot=0&is_top=0&pages=20&seat_id=6&start_page=2&support_num=0&"
         "token=tok%201"},
        {"search words are percent-encoded",
         [] {
             // The & inside the words has to become %26; left bare it would end the field and
             // start another key. Each Chinese character is three UTF-8 bytes, so 广 becomes
             // %E5%B9%BF.
             InformListParam p;
             p.key_word = QString::fromUtf8("广交 会&");
             return bodyOf(p);
         },
         "collect=0&is_en=0&is_hot=0&is_top=0&key_word=%E5%B9%BF%E4%BA%A4%20%E4%BC%9A%26&"
         "pages=20&seat_id=0&start_page=0&support_num=0"},
        {"category without pid or is_app: pid 0, no is_app",
         [] {
             InformCategoryParam p;
             p.seat_id = 3;
             return bodyOf(p);
         },
         "is_en=0&pages=20&pid=0&seat_id=3&start_page=0"},
        {"category with is_app 1 and a parent",
         [] {
             InformCategoryParam p;
             p.seat_id = 1;
             p.is_app = 1;
             p.pid = 42;
             return bodyOf(p);
         },
         "is_app=1&is_en=0&pages=20&pid=42&seat_id=1&start_page=0"},
        {"category with is_app 0 set: sent, unlike unset",
         [] {
             InformCategoryParam p;
             p.is_app = 0;
             return bodyOf(p);
         },
         "is_app=0&is_en=0&pages=20&pid=0&seat_id=0&start_page=0"},
        {"home card section: is_top 1, is_over 0",
         [] {
             InformExpendParam p;
             p.cate_id = "8";
             p.is_top = 1;
             return bodyOf(p);
         },
         "cate_id=8&collect=0&is_en=0&is_over=0&is_top=1&pages=20&start_page=0"},
        {"expired cards of the user: no is_top, no cate_id",
         [] {
             InformExpendParam p;
             p.collect = 1;
             p.is_over = 1;
             return bodyOf(p);
         },
         "collect=1&is_en=0&is_over=1&pages=20&start_page=0"},
        {"detail sends id and seat_id as texts unchanged",
         [] { return bodyOf(InformDetailsParam::forItem("0012", "4")); },
         "id=0012&is_en=0&seat_id=4"},
        {"favourite sends the leading integer of the id and type 3",
         [] { return bodyOf(InformOperateParam::forItem("305abc")); }, "inid=305&is_en=0&type=3"},
        {"favourite of an item without an id sends inid 0",
         [] { return bodyOf(InformOperateParam::forItem(QString())); }, "inid=0&is_en=0&type=3"},
        {"follow-up links: inid text unchanged, first page of 20",
         [] { return bodyOf(InformFollowParam::forItem("12.0")); },
         "inid=12.0&is_en=0&pages=20&start_page=0"},
        {"card detail: integer id", [] { return bodyOf(InformCardDetailsParam::forCard(" 77")); },
         "id=77&is_en=0"},
        {"card claim: exp_id text unchanged",
         [] { return bodyOf(InformCardOperateParam::forCard("077")); }, "exp_id=077&is_en=0"},
        {"banners: no paging fields",
         [] {
             BannerAdParam p;
             p.seat_id = 3;
             return bodyOf(p);
         },
         "is_en=0&seat_id=3"},
    };
    for (const FormCase &c : cases)
        EXPECT_EQ(c.body(), c.expected) << c.name;
}

// Leading space and a sign are accepted, and reading stops at the first character that is not a
// digit, so " 12abc" and "12.9" both give 12. Text without leading digits gives 0, which callers
// can't tell from a real id of 0. A number too large for qint64 is held at the maximum and does
// not wrap round.
TEST(ContentIds, LeadingDecimalValue) {
    struct Case {
        QString text;
        qint64 value;
    };
    const Case cases[] = {
        {"12", 12},     {" 12abc", 12},
        {"12.9", 12},   {"-3", -3},
        {"+5", 5},      {"", 0},
        {QString(), 0}, {"abc", 0},
        {"x12", 0},     {"99999999999999999999", std::numeric_limits<qint64>::max()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ContentId::leadingInteger(c.text), c.value) << c.text.toStdString();
}

// Ids are kept as text whether the JSON held a number or a string; idValue and seatIdValue parse
// that text when asked. Here 305 arrives as a number and "4" as a string, and both answer as
// integers.
TEST(ContentIds, RecordsAnswerTheIntegerFormsOfTheirTexts) {
    const auto list = replyOf<InformListResponse>(
        R"({"errcode":0,"data":{"total_pages":1,"list":[{"id":305,"seat_id":"4"}]}})");
    // The size must be an ASSERT: going on with an empty list would make the index below read out
    // of range.
    ASSERT_EQ(list.data.list.size(), 1);
    const InformListDM &item = list.data.list[0];
    EXPECT_EQ(item.id, "305");
    EXPECT_EQ(item.idValue(), 305);
    EXPECT_EQ(item.seatIdValue(), 4);
    // An id that came as a number goes back as its decimal text where texts are sent.
    EXPECT_EQ(bodyOf(InformFollowParam::forItem(item.id)),
              "inid=305&is_en=0&pages=20&start_page=0");
    EXPECT_EQ(bodyOf(InformCardOperateParam::forCard(item.id)), "exp_id=305&is_en=0");

    const auto categories = replyOf<InformCategoryResponse>(
        R"({"data":{"list":[{"id":"21","seat_id":1},{"name":"no id"}]}})");
    ASSERT_EQ(categories.data.list.size(), 2);
    EXPECT_EQ(categories.data.list[0].idValue(), 21);
    EXPECT_EQ(categories.data.list[0].seatIdValue(), 1);
    // This category has no id key, so its text stays null and its integer form is 0.
    EXPECT_EQ(categories.data.list[1].idValue(), 0);

    const auto cards = replyOf<InformExpendResponse>(R"({"data":{"list":[{"id":"9"}]}})");
    ASSERT_EQ(cards.data.list.size(), 1);
    EXPECT_EQ(cards.data.list[0].idValue(), 9);
}

// The sample mixes JSON types on purpose: numbers arrive as strings, strings as numbers, and flags
// as true or "1". The first item also carries token and extra, which no check reads; the item has
// to map with them present.
TEST(ContentReplies, ListItemsConvertLenientlyAndKeepAbsence) {
    const auto reply = replyOf<InformListResponse>(R"({
        "errcode": "0", "errmsg": "ok",
        "data": {"total_pages": "35", "list": [
            {"id": 1, "title": "Canton Fair", "show_type": "2", "read_num": 120,
             "collect_num": "7", "is_collect": true, "is_read": "1", "seat_id": 4,
             "inCate": [{"cate_id": 3, "inid": "1", "cate": {"id": "3", "name": "展会"}},
                        "not an object"],
             "token": "leaked", "extra": {"deep": [1, 2]}},
            {"title": null, "name": "Pazhou"}
        ]}})");
    // Here errcode is the text "0" and must count as success just as the number does.
    EXPECT_TRUE(reply.success);
    EXPECT_EQ(reply.data.total_pages, 35);
    ASSERT_EQ(reply.data.list.size(), 2);
    const InformListDM &first = reply.data.list[0];
    EXPECT_EQ(first.id, "1");
    EXPECT_EQ(first.show_type, 2);
    EXPECT_EQ(first.read_num, "120");
    EXPECT_EQ(first.collect_num, "7");
    EXPECT_EQ(first.is_collect, 1);
    EXPECT_EQ(first.is_read, 1);
    EXPECT_EQ(first.seat_id, "4");
    // inCate came with two elements. The one that is not an object is dropped, neither failing the
    // reply nor leaving an empty record in its place.
    ASSERT_EQ(first.inCate.size(), 1);
    EXPECT_EQ(first.inCate[0].cate_id, "3");
    // cate is held as a raw JSON value, not as a mapped record, so the test opens it by hand.
    EXPECT_EQ(first.inCate[0].cate.toObject().value("name").toString(), QString::fromUtf8("展会"));
    EXPECT_TRUE(first.content.isNull());

    // A JSON null and a missing key end the same way: title was null and id was not sent, and both
    // texts are null. Integers have no such mark, so a show_type that was not sent can't be told
    // from 0.
    const InformListDM &second = reply.data.list[1];
    EXPECT_TRUE(second.id.isNull());
    EXPECT_TRUE(second.title.isNull());
    EXPECT_EQ(second.name, "Pazhou");
    EXPECT_EQ(second.show_type, 0);
    EXPECT_TRUE(second.inCate.isEmpty());
}

// A banner carries two slot fields of different types: seat_id is an integer here, although
// information rows keep it as text, and sed_id is a text that stays null when the reply omits it.
// The show_type values 3 and 4 are compared through the constants of BannerAdDM, so changing those
// constants breaks this test.
TEST(ContentReplies, BannerSlotOfAnItemIsSedId) {
    const auto reply = replyOf<BannerAdResp>(R"({"errcode":0,"data":{"list":[
        {"id":"b1","seat_id":"3","show_type":"3","param":"305","sed_id":4,"sort":"2"},
        {"id":"b2","seat_id":3,"show_type":4,"param":"9"}]}})");
    EXPECT_EQ(reply.data.total_pages, 0); // banners carry no paging counters
    ASSERT_EQ(reply.data.list.size(), 2);
    EXPECT_EQ(reply.data.list[0].seat_id, 3);
    EXPECT_EQ(reply.data.list[0].sed_id, "4");
    EXPECT_EQ(reply.data.list[0].show_type, BannerAdDM::kShowInformation);
    EXPECT_EQ(reply.data.list[0].sort, 2);
    EXPECT_TRUE(reply.data.list[1].sed_id.isNull());
    EXPECT_EQ(reply.data.list[1].show_type, BannerAdDM::kShowCard);
}

// The two detail replies are shaped differently. Information details come as an array directly
// under data, card details as a list inside a data object, and both answer through firstDetail,
// which is empty when there is no detail and must be checked before it is dereferenced.
TEST(ContentReplies, DetailsAndCards) {
    const auto detail = replyOf<InformDetailsResponse>(R"({"errcode":0,"data":[
        {"id":12,"longitude":"113.36","latitude":23.1,"is_collect":"1","close":"Metro 8",
         "param":"pages/info/12.html"},
        {"id":13}]})");
    ASSERT_EQ(detail.data.size(), 2);
    const auto first = detail.firstDetail();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->id, "12");
    // Longitude arrives as text and latitude as a number, and both must end as doubles. Card
    // records differ: further down, the number 113.2 is kept as the text "113.2".
    EXPECT_DOUBLE_EQ(first->longitude, 113.36);
    EXPECT_DOUBLE_EQ(first->latitude, 23.1);
    EXPECT_EQ(first->is_collect, 1);
    EXPECT_EQ(first->close, "Metro 8");
    EXPECT_EQ(bodyOf(InformOperateParam::forItem(first->id)), "inid=12&is_en=0&type=3");

    const auto cards = replyOf<InformExpendResponse>(R"({"data":{
        "total_pages":20,"now_num":1,"page_num":"2","is_prev":0,"is_next":1,
        "list":[{"id":"5","is_collect":1,"longitude":113.2,
                 "cate":[{"id":1,"name":"餐饮","is_en":0}]}]}})");
    EXPECT_EQ(cards.data.page_num, 2);
    EXPECT_EQ(cards.data.is_next, 1);
    ASSERT_EQ(cards.data.list.size(), 1);
    EXPECT_TRUE(cards.data.list[0].is_collect);
    EXPECT_EQ(cards.data.list[0].longitude, "113.2");
    ASSERT_EQ(cards.data.list[0].cate.size(), 1);
    EXPECT_EQ(cards.data.list[0].cate[0].is_en, "0");

    const auto card = replyOf<InformCardDetailsResponse>(
        R"({"data":{"list":[{"id":"5","is_collect":true,"id_code":884512,"qr_code":"q.png"}]}})");
    const auto cardDetail = card.data.firstDetail();
    ASSERT_TRUE(cardDetail.has_value());
    EXPECT_EQ(cardDetail->is_collect, 1);
    EXPECT_EQ(cardDetail->id_code, "884512");

    // The search reads card lists as information rows.
    const auto asRows = replyOf<InformListResponse>(
        R"({"data":{"total_pages":1,"list":[{"id":5,"name":"Tea","is_collect":true}]}})");
    ASSERT_EQ(asRows.data.list.size(), 1);
    EXPECT_EQ(asRows.data.list[0].is_collect, 1);
    EXPECT_EQ(asRows.data.list[0].name, "Tea");
}

// A malformed data part must not fail the whole reply: the envelope still maps, success follows
// errcode, and data falls back to an empty record. In the third shape the list is an object and
// "many" is no number, so the list is empty and total_pages is 0; in the fourth the list is an
// array, but none of its elements is an object.
TEST(ContentReplies, DataOfTheWrongShapeGivesAnEmptyRecord) {
    const QByteArray shapes[] = {
        R"({"errcode":0,"data":null})",
        R"({"errcode":0,"data":[1,2,3]})",
        R"({"errcode":0,"data":{"list":{"id":"1"},"total_pages":"many"}})",
        R"({"errcode":0,"data":{"list":[1,"x",null,[]]}})",
        R"({"errcode":0,"data":"text"})",
        R"({"errcode":0})",
    };
    for (const QByteArray &json : shapes) {
        const auto list = replyOf<InformListResponse>(json);
        EXPECT_TRUE(list.success) << json.constData();
        EXPECT_TRUE(list.data.list.isEmpty()) << json.constData();
        EXPECT_EQ(list.data.total_pages, 0) << json.constData();
        // With no rows held and a total of 0, a broken reply must not prompt a request for another
        // page.
        EXPECT_FALSE(list.data.offersMoreRows(0)) << json.constData();

        EXPECT_TRUE(replyOf<BannerAdResp>(json).data.list.isEmpty()) << json.constData();
        EXPECT_TRUE(replyOf<InformCategoryResponse>(json).data.list.isEmpty());
        EXPECT_TRUE(replyOf<InformFollowResponse>(json).data.list.isEmpty());
        EXPECT_TRUE(replyOf<InformExpendResponse>(json).data.list.isEmpty());
        EXPECT_FALSE(replyOf<InformCardDetailsResponse>(json).data.firstDetail().has_value());
    }
    // A detail list given as an object, or as numbers, holds no detail.
    for (const QByteArray &json : {QByteArray(R"({"data":{"id":"1"}})"),
                                   QByteArray(R"({"data":[7,8]})"), QByteArray(R"({"data":null})")})
        EXPECT_FALSE(replyOf<InformDetailsResponse>(json).firstDetail().has_value())
            << json.constData();
}

// Despite its name, total_pages is compared with a count of rows: 19 held of 20 asks for more, 20
// of 20 does not. Holding more than the total, as in 40 of 35, or a negative total also ends the
// paging.
TEST(ContentPaging, MoreRowsWhileFewerRowsThanTotal) {
    struct Case {
        qsizetype held;
        qint64 total;
        bool more;
    };
    const Case cases[] = {
        {0, 0, false},   {0, 1, true},    {19, 20, true},
        {20, 20, false}, {40, 35, false}, {5, -1, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PageResult::offersMoreRows(c.held, c.total), c.more) << c.held << "/" << c.total;
        // The member form takes the total from the record and must agree with the static form for
        // the same numbers.
        InformListResult result;
        result.total_pages = c.total;
        EXPECT_EQ(result.offersMoreRows(c.held), c.more) << c.held << "/" << c.total;
    }
}
