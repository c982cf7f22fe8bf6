/*
 * Builds GET requests to the map service, lets identical calls share one request, and turns the
 * JSON replies into the map types. A public call assembles its own parameters; get() adds the key
 * and the language, then joins a request already waiting on that URL or sends a new one. The
 * answer returns through a lambda that picks out the fields and hands error and result to the
 * caller's completion. The key, the service address and the in-flight table are process-wide and
 * have no lock, so calls belong on the main thread, after the address and key are set.
 */
#include "platform/services/MapService.h"

#include "platform/net/HttpClient.h"
#include "platform/services/ServicesLog.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrlQuery>

namespace platform {
namespace {

QString g_apiKey;
QString g_serviceUrl;

// Numbers come out as text too, so a status of 1 and one of "1" read the same. A missing key, a
// list, an object or a boolean gives an empty string.
QString text(const QJsonObject &object, QStringView key) {
    const QJsonValue value = object.value(key);
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return {}; // the service writes an empty list for a missing text
}

// Longitude goes first, the reverse of the parameters: latitude 39.9 and longitude 116.4 give
// "116.400000,39.900000". The fixed six decimals also let two fixes that round alike produce the
// same URL and so share a request.
QString coordinate(double latitude, double longitude) {
    return QStringLiteral("%1,%2").arg(longitude, 0, 'f', 6).arg(latitude, 0, 'f', 6);
}

// Values go out fully percent-encoded, so no text of the caller can add or change a parameter.
void add(QUrlQuery &query, const QString &key, const QString &value) {
    // QUrlQuery expects an item already encoded: "a&b" goes in as "a%26b" and stays one value. The
    // encoded form is plain ASCII, so the Latin-1 conversion loses nothing.
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
}

using Done = std::function<void(const std::optional<MapError> &, const QJsonObject &)>;

// A caller waiting for an answer; one whose context has gone hears nothing.
struct Waiter {
    QPointer<QObject> context;
    // A QPointer reads null both when no context was given and when the context has been
    // destroyed; this flag tells the two apart. Without a context it is false and the completion
    // is called regardless.
    bool guarded;
    Done done;
};

// Identical GETs in flight share one request (the home header and the geocoder both ask for
// the place under the first fix at once).
QHash<QUrl, QList<Waiter>> &inFlight() {
    // Keyed by the complete URL, language included, so the same place asked for in Chinese and in
    // English makes two requests.
    static QHash<QUrl, QList<Waiter>> waiting;
    return waiting;
}

// Sends one GET of `path` with the key and the language; hands the reply's object on when the
// service accepted the request (`status` "1").
void get(const QString &path, QUrlQuery query, MapLanguage language, QObject *context, Done done) {
    add(query, QStringLiteral("key"), g_apiKey);
    add(query, QStringLiteral("language"),
        language == MapLanguage::English ? QStringLiteral("en") : QStringLiteral("zh"));
    HttpRequest request;
    request.url = QUrl(MapService::serviceUrl() + u'/' + path);
    request.url.setQuery(query);
    const QUrl url = request.url;
    auto &waiting = inFlight();
    // Must be read before the next line, because operator[] creates the entry: checked afterwards,
    // it would be true even for the first caller and nothing would be sent.
    const bool sent = waiting.contains(url);
    waiting[url].append({context, context != nullptr, std::move(done)});
    if (sent)
        return;
    // The application object is the context here, not the caller's. Tied to one caller, the answer
    // would be dropped with it, the other waiters would hear nothing, and the entry would stay in
    // the table, so later identical calls would join a request that is already over.
    HttpClient::send(
        request, QCoreApplication::instance(),
        [url](const std::optional<HttpError> &error, const HttpResponse &response) {
            // The entry is taken out before the completions run, so one that asks for the same URL
            // again starts a fresh request and does not disturb the list being walked.
            const QList<Waiter> waiters = inFlight().take(url);
            std::optional<MapError> failure;
            QJsonObject reply;
            if (error) {
                // Transport codes pass through unchanged, for example -1001 for a time-out; the
                // two codes set below are the map service's own.
                failure = MapError{error->code, error->description};
            } else {
                // Text that is not JSON, or whose top level is not an object, gives an empty
                // object here, so it ends as a bad reply just as "{}" does.
                reply = QJsonDocument::fromJson(response.body).object();
                if (reply.isEmpty()) {
                    failure = MapError{MapError::kBadReply, QStringLiteral("bad reply")};
                } else if (text(reply, u"status") != u"1") {
                    qCInfo(lcServices) << "map service refused:" << text(reply, u"info");
                    failure = MapError{MapError::kServiceRefused, text(reply, u"info")};
                    // Waiters get an empty object with a failure, so a parser that does not look
                    // at the error, as in liveWeather(), still yields an empty result.
                    reply = {};
                }
            }
            // The context is tested right before its own call, so one destroyed by an earlier
            // waiter's completion is skipped as well.
            for (const Waiter &waiter : waiters) {
                if (!waiter.guarded || waiter.context)
                    waiter.done(failure, reply);
            }
        });
}

} // namespace

void MapService::setApiKey(const QString &key) {
    g_apiKey = key;
}

QString MapService::apiKey() {
    return g_apiKey;
}

void MapService::setServiceUrl(const QString &url) {
    g_serviceUrl = url;
    // get() puts its own slash before the path, so a root ending in "/map-service//" is stored
    // ending in "/map-service". An empty address ends the loop at once.
    while (g_serviceUrl.endsWith(u'/'))
        g_serviceUrl.chop(1);
}

QString MapService::serviceUrl() {
    return g_serviceUrl;
}

void MapService::reverseGeocode(double latitude, double longitude, MapLanguage language,
                                QObject *context, Completion<MapReGeocode> completion) {
    QUrlQuery query;
    add(query, QStringLiteral("location"), coordinate(latitude, longitude));
    get(QStringLiteral("geocode/regeo"), query, language, context,
        [completion = std::move(completion)](const std::optional<MapError> &error,
                                             const QJsonObject &reply) {
            MapReGeocode result;
            if (!error) {
                // Absent objects read as empty ones, so an accepted reply without an address still
                // completes without error, with empty texts.
                const QJsonObject regeo = reply.value(u"regeocode").toObject();
                const QJsonObject component = regeo.value(u"addressComponent").toObject();
                result.formattedAddress = text(regeo, u"formatted_address");
                result.addressComponent = {text(component, u"province"), text(component, u"city"),
                                           text(component, u"district"),
                                           text(component, u"township")};
            }
            completion(error, result);
        });
}

void MapService::liveWeather(const QString &city, MapLanguage language, QObject *context,
                             Completion<QList<MapLiveWeather>> completion) {
    QUrlQuery query;
    add(query, QStringLiteral("city"), city);
    add(query, QStringLiteral("extensions"), QStringLiteral("base"));
    get(QStringLiteral("weather/live"), query, language, context,
        [completion = std::move(completion)](const std::optional<MapError> &error,
                                             const QJsonObject &reply) {
            QList<MapLiveWeather> lives;
            for (const QJsonValue &value : reply.value(u"lives").toArray()) {
                const QJsonObject live = value.toObject();
                // Filled by position: the order must match the fields of MapLiveWeather. They are
                // all strings, so a swap would compile and mix up the values.
                lives.append({text(live, u"province"), text(live, u"city"), text(live, u"weather"),
                              text(live, u"temperature"), text(live, u"winddirection"),
                              text(live, u"windpower"), text(live, u"humidity"),
                              text(live, u"reporttime")});
            }
            completion(error, lives);
        });
}

namespace {

// The points of a place-search reply.
QList<MapPoi> poisOf(const QJsonObject &reply) {
    QList<MapPoi> pois;
    for (const QJsonValue &value : reply.value(u"pois").toArray()) {
        const QJsonObject poi = value.toObject();
        const QStringList location = text(poi, u"location").split(u',');
        // These five values fill the first fields of MapPoi in their declared order; position and
        // distance keep their zero defaults until set below.
        MapPoi entry{text(poi, u"id"), text(poi, u"name"), text(poi, u"type"),
                     text(poi, u"address"), text(poi, u"tel")};
        // Longitude comes first, as in coordinate(). A missing location splits into one empty
        // piece, not two, and leaves both coordinates at 0.
        if (location.size() == 2) {
            entry.longitude = location.at(0).toDouble();
            entry.latitude = location.at(1).toDouble();
        }
        // A missing or non-numeric distance becomes 0, so 0 does not prove that the place lies at
        // the query's point.
        entry.distance = text(poi, u"distance").toLongLong();
        pois.append(entry);
    }
    return pois;
}

void searchPlaces(const QString &path, const QUrlQuery &query, MapLanguage language,
                  QObject *context, MapService::Completion<QList<MapPoi>> completion) {
    get(path, query, language, context,
        [completion = std::move(completion)](const std::optional<MapError> &error,
                                             const QJsonObject &reply) {
            completion(error, error ? QList<MapPoi>() : poisOf(reply));
        });
}

} // namespace

void MapService::searchAround(const MapPlaceQuery &place, MapLanguage language, QObject *context,
                              Completion<QList<MapPoi>> completion) {
    QUrlQuery query;
    add(query, QStringLiteral("location"), coordinate(place.latitude, place.longitude));
    add(query, QStringLiteral("keywords"), place.keywords);
    add(query, QStringLiteral("radius"), QString::number(place.radius));
    add(query, QStringLiteral("page"), QString::number(place.page));
    add(query, QStringLiteral("offset"), QString::number(place.pageSize));
    // The parameter is left out when no types are given, rather than sent empty.
    if (!place.types.isEmpty())
        add(query, QStringLiteral("types"), place.types);
    searchPlaces(QStringLiteral("place/around"), query, language, context, std::move(completion));
}

void MapService::searchKeyword(const MapKeywordQuery &place, MapLanguage language, QObject *context,
                               Completion<QList<MapPoi>> completion) {
    QUrlQuery query;
    add(query, QStringLiteral("keywords"), place.keywords);
    add(query, QStringLiteral("page"), QString::number(place.page));
    add(query, QStringLiteral("offset"), QString::number(place.pageSize));
    searchPlaces(QStringLiteral("place/text"), query, language, context, std::move(completion));
}

} // namespace platform
