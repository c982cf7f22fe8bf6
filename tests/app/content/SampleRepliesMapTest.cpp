/*
 * Posts a request for each listed route to the test service and walks the JSON reply against the
 * record type named for that route, collecting the path of each value the mapper would not take.
 * The walk goes down through records and lists by the type of each field, and at a scalar it asks
 * the real mapper by handing it a one-field probe record. An empty list of paths means that every
 * value with a matching field fits. Keys without a field and fields without a key are not
 * reported. The whole table runs once for each language.
 */
#include "account/AccAgreementResp.h"
#include "app/content/BannerAdDM.h"
#include "app/content/InformCardDetailsDM.h"
#include "app/content/InformCategoryDM.h"
#include "app/content/InformDetailsDM.h"
#include "app/content/InformExpendDM.h"
#include "app/content/InformFollowDM.h"
#include "app/content/InformListDM.h"
#include "app/search/ComSearchResp.h"
#include "app/service/ServiceIntelResponse.h"
#include "home/HomeLikeResponse.h"
#include "platform/model/RecordMapper.h"
#include "profile/messages/MessageResp.h"
#include "support/ServiceFixture.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

namespace {

// One scalar field; `taken` tells whether the mapper took the JSON value into it.
#define BREVAN_PROBE(Name, Type)                                                                   \
    struct Name {                                                                                  \
        Type v{};                                                                                  \
        bool taken = false;                                                                        \
        void fieldAssigned(std::string_view) { taken = true; }                                     \
    };                                                                                             \
    BOOST_DESCRIBE_STRUCT(Name, (), (v))
// One probe for each scalar type, so the mapper's own rules decide what fits and the test does not
// repeat them. Only v is described to Boost, so taken can't be filled from the JSON and changes
// only through the fieldAssigned hook.
BREVAN_PROBE(TextProbe, QString)
BREVAN_PROBE(IntegerProbe, qint64)
BREVAN_PROBE(IntProbe, int)
BREVAN_PROBE(RealProbe, double)
BREVAN_PROBE(FlagProbe, bool)
#undef BREVAN_PROBE

template <class Probe> bool taken(const QJsonValue &value) {
    // The value is wrapped under the key v, the one described member. A new probe starts with
    // taken false, so a value that the mapper skips leaves it false.
    return model::RecordMapper::fromJson<Probe>(QJsonObject{{QStringLiteral("v"), value}}).taken;
}

// A QJsonValue field accepts anything. Any other type without a probe gives false, so a record
// that gains a new kind of scalar is reported as an error until a probe and a branch are added
// here.
template <class F> bool scalarFits(const QJsonValue &value) {
    if constexpr (std::is_same_v<F, QString>)
        return taken<TextProbe>(value);
    else if constexpr (std::is_same_v<F, qint64>)
        return taken<IntegerProbe>(value);
    else if constexpr (std::is_same_v<F, int>)
        return taken<IntProbe>(value);
    else if constexpr (std::is_same_v<F, double>)
        return taken<RealProbe>(value);
    else if constexpr (std::is_same_v<F, bool>)
        return taken<FlagProbe>(value);
    else
        return std::is_same_v<F, QJsonValue>;
}

// Every key of the reply that names a field of the record holds a value the mapper takes into
// that field, all the way down; the fields it could not take, by path.
template <model::Record T>
void fieldErrors(const QJsonObject &object, const QString &path, QStringList &errors);

// Calls fieldErrors for nested records, which in turn calls this for each field; the declaration
// above makes that mutual recursion possible. An optional is unwrapped and judged by its inner
// type, under the same path.
template <class F>
void valueErrors(const QJsonValue &value, const QString &path, QStringList &errors) {
    if constexpr (model::Record<F>) {
        if (!value.isObject())
            errors << path;
        else
            fieldErrors<F>(value.toObject(), path, errors);
    } else if constexpr (model::IsList<F>::value) {
        // A value of the wrong kind is reported once by its path, with nothing below it examined.
        // An empty array passes, since there is no element to judge.
        if (!value.isArray()) {
            errors << path;
            return;
        }
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            valueErrors<typename model::IsList<F>::Element>(
                array[i], path + QStringLiteral("[%1]").arg(i), errors);
    } else if constexpr (model::IsOptional<F>::value) {
        valueErrors<typename model::IsOptional<F>::Value>(value, path, errors);
    } else if (!scalarFits<F>(value)) {
        // QJsonDocument can hold only an array or an object, so the scalar is wrapped in an array
        // to be printed. A text "x" in an integer field would read like
        // reply.data.list[2].show_type=["x"].
        errors << path + u'=' +
                      QString::fromUtf8(
                          QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    }
}

template <model::Record T>
void fieldErrors(const QJsonObject &object, const QString &path, QStringList &errors) {
    // Runs once for each described member of T. Reading a member through an lvalue gives a
    // reference type, so the reference and const are stripped before the type is matched against
    // records, lists and scalars.
    boost::mp11::mp_for_each<decltype(model::memberDescriptors<T>())>([&](auto member) {
        using F = std::remove_cvref_t<decltype(std::declval<T &>().*member.pointer)>;
        const QLatin1StringView key = model::keyFor<T>(member.name);
        // A missing key is skipped and not counted as an error, because records keep defaults for
        // what a reply leaves out.
        if (object.contains(key))
            valueErrors<F>(object.value(key), path + u'.' + key, errors);
    });
}

class SampleRepliesMapTest : public testsupport::ServiceTest {
protected:
    // Blocks until the reply has finished, so the caller can treat it as a plain function. A body
    // that is not a JSON object comes back as an empty object, which the caller's errcode check
    // then rejects.
    QJsonObject post(const QString &path, const QByteArray &form) {
        QNetworkRequest request(QUrl(baseUrl() + u'/' + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArray("application/x-www-form-urlencoded"));
        QNetworkReply *reply = m_network.post(request, form);
        EXPECT_TRUE(testsupport::waitUntil([reply] { return reply->isFinished(); }));
        const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return object;
    }

private:
    QNetworkAccessManager m_network;
};

// errorsOf hides the record type behind one signature, which lets routes with different replies
// share an array. signedIn defaults to false, so only routes that need a token name it.
struct Route {
    const char *path;
    const char *form;
    std::function<QStringList(const QJsonObject &)> errorsOf;
    bool signedIn = false;
};

template <model::Record T> std::function<QStringList(const QJsonObject &)> as() {
    return [](const QJsonObject &reply) {
        QStringList errors;
        fieldErrors<T>(reply, QStringLiteral("reply"), errors);
        return errors;
    };
}

// The forms in the table leave out is_en and token, which the loop appends. Several rows repeat a
// path with another seat_id, id or type so that different answers of the same route are mapped.
TEST_F(SampleRepliesMapTest, EveryRouteAnswersRecordsThatMapInBothLanguages) {
    const Route routes[] = {
        {"banner/banner-api/index", "seat_id=3", as<BannerAdResp>()},
        {"banner/banner-api/index", "seat_id=4", as<BannerAdResp>()},
        {"banner/banner-api/index", "seat_id=5", as<BannerAdResp>()},
        {"banner/banner-api/index", "seat_id=6", as<BannerAdResp>()},
        {"information/information-category-api/index", "seat_id=1&pid=0&is_app=1",
         as<InformCategoryResponse>()},
        {"information/information-category-api/index", "seat_id=2&pid=0&is_app=1",
         as<InformCategoryResponse>()},
        {"information/information-category-api/index", "seat_id=3&pid=0",
         as<InformCategoryResponse>()},
        {"information/information-category-api/index", "seat_id=4", as<InformCategoryResponse>()},
        {"information/information-category-api/index", "seat_id=5&pid=0",
         as<InformCategoryResponse>()},
        {"information/information-category-api/index", "seat_id=1&pid=102&is_app=1",
         as<InformCategoryResponse>()},
        {"information/information-category-api/search-all", "key_word=a&is_app=1&pages=10",
         as<ComSearchResp>()},
        {"information/information-api/index", "pages=100", as<InformListResponse>()},
        {"information/information-api/guess-like", "num=10&is_app=1", as<HomeLikeResponse>()},
        {"information/information-api/info", "id=4001&seat_id=4", as<InformDetailsResponse>()},
        {"information/information-api/info", "id=4201&seat_id=4", as<InformDetailsResponse>()},
        {"information/information-api/info", "id=3101&seat_id=3", as<InformDetailsResponse>()},
        {"information/information-api/info", "id=1111&seat_id=1", as<InformDetailsResponse>()},
        {"information/information-follow-api/index", "inid=4001", as<InformFollowResponse>()},
        {"information/expense-api/index", "pages=100&is_over=0", as<InformExpendResponse>()},
        {"information/expense-api/info", "id=1", as<InformCardDetailsResponse>()},
        {"base/intel-api/info", "type=1", as<ServiceIntelResponse>()},
        {"content/content-api/view", "type=2&action_id=0", as<AccAgreementResp>()},
        {"content/content-api/view", "type=3&action_id=0", as<AccAgreementResp>()},
        {"notice/notice-api/index", "pages=100", as<MessageResp>(), true},
    };
    const QString token = service.issueToken(QStringLiteral("10001")).token;
    for (const char *isEn : {"0", "1"}) {
        for (const Route &route : routes) {
            // The assertions below don't say which request they belong to; the trace adds route,
            // form and language to a failure.
            SCOPED_TRACE(std::string(route.path) + "?" + route.form + " is_en=" + isEn);
            QByteArray form = QByteArray(route.form) + "&is_en=" + isEn;
            if (route.signedIn)
                form += "&token=" + token.toUtf8();
            const QJsonObject reply = post(QString::fromLatin1(route.path), form);
            // The default of -1 keeps a missing or non-numeric errcode from passing as 0. A
            // failure here ends the whole test, including the routes still to come.
            ASSERT_EQ(reply.value(u"errcode").toInt(-1), 0);
            // Needed because the walk skips missing keys: a reply without data would otherwise
            // give no errors and pass.
            EXPECT_FALSE(reply.value(u"data").isUndefined());
            EXPECT_EQ(route.errorsOf(reply), QStringList());
        }
    }
}

} // namespace
