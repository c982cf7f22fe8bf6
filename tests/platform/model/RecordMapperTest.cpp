/*
 * Checks how RecordMapper carries described structs to form pairs, JSON and archives and back, and
 * how FormEncoder writes the pairs as bytes. The structs below are the fixtures:
 * BOOST_DESCRIBE_STRUCT makes their members known by name, and the tests fill them by hand or
 * through fromJsonBytes. Form tests go from record to pairs to encoded bytes, while JSON tests go
 * from bytes to record, and one of them holds that route against a second one through
 * QJsonDocument. The tests share no mutable state, so their order does not matter.
 */
#include "platform/model/RecordMapper.h"
#include "platform/model/FormEncoder.h"

#include <gtest/gtest.h>

using model::FormEncoder;
using model::RecordMapper;

namespace {

struct Token {
    QString token;
    QString end_time;
};
BOOST_DESCRIBE_STRUCT(Token, (), (token, end_time))

struct Base {
    QString token;
    qint64 is_en = 0;
};
BOOST_DESCRIBE_STRUCT(Base, (), (token, is_en))

struct Sample : Base {
    // Declared before a on purpose of the form test: with b first here, an output that starts with
    // a=1&b=2 can come from sorting but not from declaration order.
    QString b;
    QString a;
    QList<QString> c;
    // Absence is a state of its own here: an empty optional is left out of the form, whereas the
    // plain is_en is sent even at 0.
    std::optional<qint64> is_app;
    double ratio = 0.0;
    bool flag = false;
    Token nested;
    QList<Token> tokens;
    QString renamed;
    // Each pair gives the member's name first and the key in the reply second, so "server_name":
    // "mapped" ends up in renamed.
    static constexpr std::array<model::KeyMapping, 1> kKeyMappings{{{"renamed", "server_name"}}};
};
// Base has to be named here for the inherited token and is_en to be mapped along with Sample's own
// members.
BOOST_DESCRIBE_STRUCT(Sample, (Base), (b, a, c, is_app, ratio, flag, nested, tokens, renamed))

struct Envelope {
    qint64 errcode = 0;
    bool success = false;
    // The mapper calls this with a member's name once that member has been set from the reply.
    // success is derived from errcode at that moment, so {"errcode": 0} gives true, while {}
    // triggers no call and leaves the false from the initializer.
    void fieldAssigned(std::string_view field) {
        if (field == "errcode")
            success = errcode == 0;
    }
};
// The order of this list matters: errcode comes before success, so a success sent in the reply is
// stored after the derived one and replaces it.
BOOST_DESCRIBE_STRUCT(Envelope, (), (errcode, success))

// Every kind of field the mapper reads, for comparing the two ways of reading a reply.
struct Loose {
    QString text;
    qint64 number = 0;
    double real = 0;
    bool flag = false;
    std::optional<qint64> maybe;
    // Takes a JSON value of whatever kind as it is; the cases below give it an object, an array, a
    // number, a string and null.
    QJsonValue any;
    QList<QString> texts;
    QList<QList<qint64>> grid;
    QList<Token> tokens;
    Token nested;
};
BOOST_DESCRIBE_STRUCT(Loose, (),
                      (text, number, real, flag, maybe, any, texts, grid, tokens, nested))

QByteArray formOf(const Sample &record) {
    return FormEncoder::encode(RecordMapper::toForm(record));
}

} // namespace

TEST(RecordMapperForm, SortsNamesAndExpandsArrays) {
    Sample record;
    record.b = "2";
    record.a = "1";
    record.c = {"x", "y"};
    const QByteArray body = formOf(record);
    // %5B%5D is the encoded [], so each element of c becomes a pair of its own under the name c[],
    // in list order. The comparison covers the start of the body because ratio still follows
    // is_en.
    EXPECT_TRUE(body.startsWith("a=1&b=2&c%5B%5D=x&c%5B%5D=y&flag=0&is_en=0")) << body.constData();
}

TEST(RecordMapperForm, LeavesOutFieldsWithoutValueAndAlwaysSendsNumbers) {
    Sample record;
    const auto pairs = RecordMapper::toForm(record);
    QStringList names;
    for (const auto &pair : pairs)
        names << pair.first;
    // Null strings, the empty optional, the empty lists and a nested record whose strings are all
    // null drop out. flag, is_en and ratio stay although they hold false and zero.
    EXPECT_EQ(names, (QStringList{"flag", "is_en", "ratio"}));

    record.token = QString(""); // empty but present: sent
    record.is_app = 1;
    record.nested.token = "t";
    const QByteArray body = formOf(record);
    // token sorts behind the other names that are sent, so a body ending in "&token=" shows that
    // the name was written with an empty value.
    EXPECT_TRUE(body.endsWith("&token=")) << body.constData();
    EXPECT_TRUE(body.contains("is_app=1")) << body.constData();
    EXPECT_TRUE(body.contains("nested%5Btoken%5D=t")) << body.constData();
}

TEST(RecordMapperForm, PercentEncodesAllButTheUnreservedSet) {
    struct Case {
        QString value;
        QByteArray encoded;
    };
    // A space becomes %20 and not +, and a literal + becomes %2B, so the two cannot be confused.
    // The slash and the question mark pass through unchanged. Text beyond ASCII is escaped byte by
    // byte in UTF-8: two Chinese characters give six escapes.
    const Case cases[] = {
        {"a b&c", "a%20b%26c"},
        {"path/to?x", "path/to?x"},
        {"A-z_0.9~", "A-z_0.9~"},
        {"=+#%", "%3D%2B%23%25"},
        {QString::fromUtf8("会展"), "%E4%BC%9A%E5%B1%95"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormEncoder::encodeComponent(c.value), c.encoded) << c.value.toStdString();
}

TEST(RecordMapperForm, NestedMapsAndBooleans) {
    // Names sort by character code, so the capital A precedes m and z. A nested map writes its
    // keys in brackets, m[a] and m[b], a list repeats A[], and true is written as 1.
    const QVariantMap fields{
        {"z", true}, {"m", QVariantMap{{"b", 2}, {"a", "x"}}}, {"A", QVariantList{1.5, 2}}};
    EXPECT_EQ(FormEncoder::encode(RecordMapper::formPairs(fields)),
              "A%5B%5D=1.5&A%5B%5D=2&m%5Ba%5D=x&m%5Bb%5D=2&z=1");
    EXPECT_EQ(FormEncoder::encode(RecordMapper::formPairs({})), "");
}

TEST(RecordMapperJson, ConvertsLenientlyAndIgnoresUnknownKeys) {
    const auto record = RecordMapper::fromJsonBytes<Sample>(R"({
        "a": 12, "b": "text", "is_en": "1", "is_app": "7", "ratio": "2.5", "flag": 1,
        "nested": {"token": "abc", "end_time": 1700000000},
        "tokens": [{"token": "t1"}, 5, {"token": "t2"}],
        "c": ["x", 3, null], "server_name": "mapped", "unknown": {"deep": 1}
    })");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->a, "12");
    EXPECT_EQ(record->b, "text");
    EXPECT_EQ(record->is_en, 1);
    EXPECT_EQ(record->is_app, 7);
    EXPECT_DOUBLE_EQ(record->ratio, 2.5);
    EXPECT_TRUE(record->flag);
    EXPECT_EQ(record->nested.token, "abc");
    // A number read into a string keeps its plain digits, without an exponent or a decimal point.
    EXPECT_EQ(record->nested.end_time, "1700000000");
    // The bare 5 is no object and is skipped, so the token t2 moves up from position 2 to index 1.
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(record->tokens.size(), 2);
    EXPECT_EQ(record->tokens[1].token, "t2");
    // The number 3 is converted to text, while null adds no element, not even an empty one.
    EXPECT_EQ(record->c, (QList<QString>{"x", "3"}));
    EXPECT_EQ(record->renamed, "mapped");
    // A key missing from the reply leaves the string null, which is distinct from an empty string
    // that was sent.
    EXPECT_TRUE(record->token.isNull());
}

TEST(RecordMapperJson, WrongTypesKeepDefaults) {
    const auto record = RecordMapper::fromJsonBytes<Sample>(
        R"({"a": {"x": 1}, "is_en": "abc", "is_app": [], "tokens": "none", "nested": 3})");
    // A value that cannot be converted does not refuse the whole record: the member concerned
    // keeps its default and reading goes on.
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(record->a.isNull());
    EXPECT_EQ(record->is_en, 0);
    EXPECT_FALSE(record->is_app.has_value());
    EXPECT_TRUE(record->tokens.isEmpty());
    EXPECT_TRUE(record->nested.token.isNull());
}

TEST(RecordMapperJson, IntegersOutOfRangeAreNotTaken) {
    struct Case {
        const char *json;
        qint64 is_en;
        std::optional<qint64> is_app;
    };
    // The bounds are those of qint64, roughly ±9.223e18: 9.2e18 fits, -9.3e18 does not, and the
    // exact minimum is still taken. Fractions are cut towards zero, so "12.7" gives 12 and -3.9
    // gives -3. A number written as a string follows the same rules.
    const Case cases[] = {
        {R"({"is_en": 1e300, "is_app": -1e300})", 0, std::nullopt},
        {R"({"is_en": "1e200", "is_app": "-9.3e18"})", 0, std::nullopt},
        {R"({"is_en": 9.2e18, "is_app": "-9223372036854775808"})", 9200000000000000000LL,
         std::numeric_limits<qint64>::min()},
        {R"({"is_en": "12.7", "is_app": -3.9})", 12, -3},
    };
    for (const Case &c : cases) {
        const auto record = RecordMapper::fromJsonBytes<Sample>(c.json);
        ASSERT_TRUE(record.has_value()) << c.json;
        EXPECT_EQ(record->is_en, c.is_en) << c.json;
        EXPECT_EQ(record->is_app, c.is_app) << c.json;
    }
}

TEST(RecordMapperJson, BytesThatAreNotAnObjectGiveNoRecord) {
    for (const QByteArray &bytes :
         {QByteArray("<html>"), QByteArray(""), QByteArray("[1,2]"), QByteArray("{\"a\":")})
        EXPECT_FALSE(RecordMapper::fromJsonBytes<Sample>(bytes).has_value()) << bytes.constData();
}

TEST(RecordMapperJson, FieldAssignedHookSeesMappedFields) {
    struct Case {
        QByteArray json;
        qint64 errcode;
        bool success;
    };
    // The string "0" is converted before the hook runs, so the hook compares an integer. With
    // {"success": true} errcode is never assigned, its hook branch does not run and the reply's
    // own value stands.
    const Case cases[] = {
        {R"({"errcode": 0})", 0, true},
        {R"({"errcode": "0"})", 0, true},
        {R"({"errcode": 10000})", 10000, false},
        {R"({"success": true})", 0, true},
        {R"({})", 0, false},
    };
    for (const Case &c : cases) {
        const auto envelope = RecordMapper::fromJsonBytes<Envelope>(c.json);
        ASSERT_TRUE(envelope.has_value());
        EXPECT_EQ(envelope->errcode, c.errcode) << c.json.constData();
        EXPECT_EQ(envelope->success, c.success) << c.json.constData();
    }
}

// fromJsonBytes reads the bytes once, straight into the record; what it gives must be what the
// document path (QJsonDocument, then the record from its object) gives, refusals included.
TEST(RecordMapperJson, OnePassReadingAgreesWithTheDocument) {
    // 300 nested arrays, used below as the value of an unknown key: even a value that is thrown
    // away must be accepted or refused as the document route does.
    const QByteArray deep = QByteArray(300, '[') + QByteArray(300, ']');
    // No expected results are listed, since viaDocument supplies them. A new case needs just its
    // bytes, whether they are valid, malformed, wrongly encoded or hold a key twice.
    const QByteArray cases[] = {
        R"({"text": "a\"b\\c\/d\n\t\u4e2d\ud83d\ude00", "texts": ["", "x", 1.5, true, null]})",
        R"({"text": ""})",
        R"({"text": "\ud800"})",
        R"({"text": "\udc00x"})",
        R"({"text": "\uffff"})",
        "{\"text\": \"\xff\"}",
        "{\"text\": \"\xc0\xaf\"}",
        "{\"text\": \"\xed\xa0\x80\"}",
        "{\"text\": \"a\x01b\"}",
        "{\"text\": \"\xe5\xb1\x95\xe4\xbc\x9a\"}",
        R"({"text": 9007199254740993, "number": 9007199254740993, "real": 9007199254740993})",
        R"({"text": 123456789012345678901, "number": -0, "real": -0, "maybe": 0})",
        R"({"text": 1.5e3, "number": 1E2, "real": 2.5e-3, "flag": 0.0})",
        R"({"number": 1e400})",
        R"({"real": 1e-400})",
        R"({"number": 01})",
        R"({"number": 1.})",
        R"({"number": .5})",
        R"({"number": -})",
        R"({"number": +1})",
        R"({"number": 1, "number": "x"})",
        R"({"text": "a", "text": "b"})",
        R"({"nested": {"token": "a"}, "nested": 3})",
        R"({"text": "a",})",
        R"({"text" "a"})",
        R"({"text": "a"} x)",
        "\xef\xbb\xbf{\"text\": \"a\"}",
        " \t\r\n{ \"text\" : \"a\" , \"flag\" : true } \n",
        R"({"flag": tru})",
        R"({"flag": nul, "text": "a"})",
        R"({"any": {"a": [1, {"b": null}]}, "grid": [[1, "2"], 3, [true]]})",
        R"({"any": [true, "x"]})",
        R"({"any": 7})",
        R"({"any": "x"})",
        R"({"any": null, "maybe": null, "text": null})",
        R"({"tokens": [{"token": "a"}, [], {"token": "b", "end_time": 5}], "nested": "x"})",
        R"({"te\u0078t": "escaped key", "\u5c55": 1, "展": 2})",
        R"({"unknown": )" + deep + "}",
        R"({"unknown": {"a": [1, 2, {"b": "\u0000"}]}, "text": "after"})",
        R"({})",
        R"([{"text": "a"}])",
        R"("text")",
        R"()",
        R"({"text": "a")",
    };
    // Yields the record as a JSON object, or nothing on refusal. Going back through toJson lets
    // two records be compared although Loose defines no equality operator.
    const auto viaDocument = [](const QByteArray &bytes) -> std::optional<QJsonObject> {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        // Both conditions are needed: [{"text": "a"}] parses without an error but is not an
        // object.
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return std::nullopt;
        return RecordMapper::toJson(RecordMapper::fromJson<Loose>(document.object()));
    };
    for (const QByteArray &bytes : cases) {
        const auto record = RecordMapper::fromJsonBytes<Loose>(bytes);
        const auto expected = viaDocument(bytes);
        // Asserted before the contents are compared, so that *expected holds a value whenever
        // record does.
        ASSERT_EQ(record.has_value(), expected.has_value()) << bytes.constData();
        if (record)
            EXPECT_EQ(RecordMapper::toJson(*record), *expected) << bytes.constData();
    }
}

TEST(RecordMapperJson, FieldAssignedHookRunsInDeclarationOrder) {
    // errcode is declared before success: its hook runs first, whatever the reply's order.
    const std::pair<QByteArray, bool> cases[] = {
        {R"({"success": false, "errcode": 0})", false},
        {R"({"errcode": 0, "success": false})", false},
        {R"({"success": true, "errcode": 5})", true},
        {R"({"errcode": 0, "success": "no"})", false},
        {R"({"errcode": 0, "success": []})", true},
    };
    // For {"success": true, "errcode": 5} the hook first sets success to false, then the reply's
    // true overwrites it. For "success": [] the conversion fails, nothing is assigned and the true
    // derived from errcode 0 remains, whereas "no" converts to false.
    for (const auto &[json, success] : cases) {
        const auto envelope = RecordMapper::fromJsonBytes<Envelope>(json);
        ASSERT_TRUE(envelope.has_value());
        EXPECT_EQ(envelope->success, success) << json.constData();
    }
}

TEST(RecordMapperArchive, RoundTripsValuesAndAbsence) {
    Sample record;
    // Empty but not null, while b is left null: the archive has to bring the two back as different
    // states.
    record.a = "";
    record.is_en = 1;
    // An optional holding zero must come back holding zero, not empty.
    record.is_app = 0;
    record.tokens = {{"t", "e"}};
    const Sample back = RecordMapper::fromArchive<Sample>(RecordMapper::toArchive(record));
    EXPECT_TRUE(back.b.isNull());
    EXPECT_FALSE(back.a.isNull());
    EXPECT_TRUE(back.a.isEmpty());
    EXPECT_EQ(back.is_en, 1);
    EXPECT_EQ(back.is_app, 0);
    ASSERT_EQ(back.tokens.size(), 1);
    EXPECT_EQ(back.tokens[0].end_time, "e");
}
