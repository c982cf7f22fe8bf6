/*
 * Answers requests under "map-service" from the sample content. One MapRoutes object lives as long
 * as its route handler; answer() first splits off tile paths, then asks for a key, reads the
 * language and hands the request to one of four lookups. These read the records in both languages,
 * filter them, and only then reduce what they found to one language. Their replies go through
 * accepted() or refused(), which share one JSON envelope. Rendered tiles are the only state kept
 * between requests.
 */
#include "MapTiles.h"
#include "SampleService.h"
#include "routes/Routes.h"

#include <QCache>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtMath>
#include <algorithm>

namespace sample {

namespace {

// The reach is inclusive: regeo() starts its search at this distance and compares with `<=`.
constexpr double kNearestDistrictMetres = 60000;
constexpr double kEarthRadiusMetres = 6371000;

Answer json(const QJsonObject &body) {
    Answer answer;
    answer.contentType = "application/json; charset=utf-8";
    answer.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return answer;
}

// Every refusal carries the same infocode, so `info` is what tells them apart. The HTTP status is
// left alone here; answer() sets 404 itself for an unknown path.
Answer refused(const QString &info) {
    return json({{QStringLiteral("status"), QStringLiteral("0")},
                 {QStringLiteral("info"), info},
                 {QStringLiteral("infocode"), QStringLiteral("10001")}});
}

// `body` is taken by value, so the envelope fields go into a copy. They replace any field of the
// same name.
Answer accepted(QJsonObject body) {
    body.insert(u"status", QStringLiteral("1"));
    body.insert(u"info", QStringLiteral("OK"));
    body.insert(u"infocode", QStringLiteral("10000"));
    return json(body);
}

// "lng,lat" of the request's `location`, or nothing.
std::optional<std::pair<double, double>> location(const RecordedRequest &request) {
    const QStringList parts = request.queryItem(QStringLiteral("location")).split(u',');
    bool lngOk = false, latOk = false;
    const double lng = parts.value(0).toDouble(&lngOk);
    const double lat = parts.value(1).toDouble(&latOk);
    if (parts.size() != 2 || !lngOk || !latOk)
        return std::nullopt;
    // The order flips here: "116.4,39.9" comes back as {39.9, 116.4}, so callers read `first` as
    // latitude and `second` as longitude.
    return std::pair{lat, lng};
}

// Great-circle distance by the haversine formula, angles in degrees. One degree of latitude on the
// same meridian gives a = sin²(0.5°) ≈ 0.0000762 and a result of about 111195 metres.
double metresBetween(double lat1, double lng1, double lat2, double lng2) {
    const double dLat = qDegreesToRadians(lat2 - lat1);
    const double dLng = qDegreesToRadians(lng2 - lng1);
    const double a = qSin(dLat / 2) * qSin(dLat / 2) + qCos(qDegreesToRadians(lat1)) *
                                                           qCos(qDegreesToRadians(lat2)) *
                                                           qSin(dLng / 2) * qSin(dLng / 2);
    return 2 * kEarthRadiusMetres * qAsin(qSqrt(a));
}

// Brings a city name to its comparable form: "北京市" becomes "北京", "Beijing" becomes "beijing".
QString bare(QString city) {
    if (city.endsWith(u'市'))
        city.chop(1);
    return city.trimmed().toLower();
}

// Whether a {"zh", "en"} city matches an asked name in either language, with or without "市".
bool sameCity(const QJsonValue &city, const QString &asked) {
    // An empty name must match nothing, or it would equal a record that lacks one of its two
    // names. Asking for "市" alone also ends up empty here.
    const QString wanted = bare(asked);
    return !wanted.isEmpty() &&
           (bare(city[u"zh"].toString()) == wanted || bare(city[u"en"].toString()) == wanted);
}

constexpr int kRenderedTiles = 2000;

// Keeps a reference to the service, which therefore has to outlive this object.
class MapRoutes {
public:
    explicit MapRoutes(SampleService &service)
        : m_service(service)
        , m_tiles(service.content().dir()) {
        // Tiles are inserted at QCache's default cost of 1, so the maximum cost is a number of
        // tiles, not of bytes. Past it the least recently used tiles are dropped.
        m_rendered.setMaxCost(kRenderedTiles);
    }

    Answer answer(const RecordedRequest &request) {
        // Tiles, like those of a public tile service, need no key.
        if (request.path.startsWith(u"map-service/tiles/"))
            return tile(request);
        // The key only has to be present; its value is not compared with anything.
        if (request.queryItem(QStringLiteral("key")).isEmpty())
            return refused(QStringLiteral("INVALID_USER_KEY"));
        // Any other value, or none, selects Chinese.
        const bool isEn = request.queryItem(QStringLiteral("language")) == u"en";
        const QString path = request.path.mid(QStringLiteral("map-service/").size());
        if (path == u"geocode/regeo")
            return regeo(request, isEn);
        if (path == u"weather/live")
            return weather(request, isEn);
        if (path == u"place/around")
            return around(request, isEn);
        if (path == u"place/text")
            return text(request, isEn);
        Answer missing = refused(QStringLiteral("UNKNOWN_PATH"));
        missing.status = 404;
        return missing;
    }

private:
    // Records as stored, with both languages side by side. Searches need them like this, since a
    // Chinese request may carry an English name and the other way round.
    QJsonObject raw() const {
        return m_service.content().raw(QStringLiteral("map-service")).toObject();
    }

    // tiles/{z}/{x}/{y}.png or {y}@2x.png, labelled in `lang` ("en" or else Chinese).
    Answer tile(const RecordedRequest &request) {
        static const QRegularExpression kPath(
            QStringLiteral("^map-service/tiles/(\\d+)/(\\d+)/(\\d+)(@2x)?\\.png$"));
        const QRegularExpressionMatch match = kPath.match(request.path);
        const bool isEn = request.queryItem(QStringLiteral("lang")) == u"en";
        QByteArray png;
        if (match.hasMatch()) {
            // The path already holds zoom, position and "@2x", so the language is all that is
            // missing: ".../3.png" is held as ".../3.pnge" or ".../3.pngz".
            const QString key = request.path + (isEn ? u'e' : u'z');
            // The cache owns the array behind this pointer and may delete it on a later insert,
            // hence the copy.
            if (const QByteArray *held = m_rendered.object(key)) {
                png = *held;
            } else {
                png = m_tiles.render(match.captured(1).toInt(), match.captured(2).toInt(),
                                     match.captured(3).toInt(), match.hasCaptured(4) ? 2 : 1, isEn,
                                     raw().value(u"places").toArray());
                // The cache takes ownership of the new array. Empty results stay out of it, so
                // requests for tiles that do not exist cannot push out real ones.
                if (!png.isEmpty())
                    m_rendered.insert(key, new QByteArray(png));
            }
        }
        Answer answer;
        // Reached both by a path of the wrong form and by a tile that rendered to nothing.
        if (png.isEmpty()) {
            answer.status = 404;
            answer.contentType = "text/plain";
            answer.body = "no such tile";
            return answer;
        }
        answer.contentType = "image/png";
        answer.body = png;
        return answer;
    }

    // The district nearest the point, within reach; an empty address component farther out.
    Answer regeo(const RecordedRequest &request, bool isEn) const {
        const auto point = location(request);
        if (!point)
            return refused(QStringLiteral("INVALID_PARAMS"));
        QJsonObject nearest;
        // Starting at the limit makes one comparison do two jobs. With districts at 80, 20 and 35
        // km, the first is beyond 60 km, the second lowers `best` to 20 km and the third no longer
        // passes. At equal distance the later one wins.
        double best = kNearestDistrictMetres;
        for (const QJsonValue &value : raw().value(u"districts").toArray()) {
            const double d =
                metresBetween(point->first, point->second, value[u"latitude"].toDouble(),
                              value[u"longitude"].toDouble());
            if (d <= best) {
                best = d;
                nearest = value.toObject();
            }
        }
        QJsonObject component;
        QString formatted;
        // With no district in reach the reply is still an accepted one, with an empty address.
        if (!nearest.isEmpty()) {
            for (const QString &key : {QStringLiteral("province"), QStringLiteral("city"),
                                       QStringLiteral("district"), QStringLiteral("township")})
                component.insert(key, Content::pickLanguage(nearest.value(key), isEn));
            const QStringList parts{
                component[u"province"].toString(), component[u"city"].toString(),
                component[u"district"].toString(), component[u"township"].toString()};
            // Chinese addresses run from the largest unit to the smallest without separators,
            // English ones the other way: parts A, B, C, D give "ABCD" or "D, C, B, A".
            formatted = isEn ? QStringList{parts.rbegin(), parts.rend()}.join(QStringLiteral(", "))
                             : parts.join(QString());
        }
        return accepted({{QStringLiteral("regeocode"),
                          QJsonObject{{QStringLiteral("formatted_address"), formatted},
                                      {QStringLiteral("addressComponent"), component}}}});
    }

    // The live report of the asked city; none for a city without reports.
    Answer weather(const RecordedRequest &request, bool isEn) const {
        const QString city = request.queryItem(QStringLiteral("city"));
        QJsonArray lives;
        for (const QJsonValue &value : raw().value(u"weather").toArray()) {
            // The comparison uses the stored value, because pickLanguage() leaves one language
            // only.
            if (sameCity(value[u"city"], city))
                lives.append(Content::pickLanguage(value, isEn));
        }
        return accepted({{QStringLiteral("count"), QString::number(lives.size())},
                         {QStringLiteral("lives"), lives}});
    }

    // Whether a place is of one of the asked type codes ("05|10"; a code matches its sub-codes).
    static bool ofTypes(const QJsonValue &place, const QString &types) {
        if (types.isEmpty())
            return true;
        const QString code = place[u"typecode"].toString();
        // Empty parts are skipped because every code starts with an empty string: "05|" would
        // otherwise match all places. "05" finds "050301".
        for (const QString &wanted : types.split(u'|', Qt::SkipEmptyParts)) {
            if (code.startsWith(wanted.trimmed()))
                return true;
        }
        return false;
    }

    // Whether every asked word is in the place's name, type or type words, in either language;
    // case and accents do not count ("cafe" finds "Café").
    static bool matches(const QJsonValue &place, const QString &words) {
        QStringList texts;
        for (const char16_t *key : {u"name", u"type", u"words"}) {
            for (const char16_t *language : {u"zh", u"en"})
                texts << place[QStringView(key)][QStringView(language)].toString();
        }
        // The line breaks between the texts become spaces in folded(), and an asked word holds no
        // space, so a word cannot match across the end of one text and the start of the next.
        const QString haystack = folded(texts.join(u'\n'));
        const QStringList asked = folded(words).split(u' ', Qt::SkipEmptyParts);
        // With no asked words this is true, which is how around() without `keywords` keeps all
        // types of name.
        return std::all_of(asked.begin(), asked.end(),
                           [&haystack](const QString &word) { return haystack.contains(word); });
    }

    // Compatibility decomposition splits "é" into "e" and a combining accent, which is then
    // dropped; it also turns full-width letters into plain ones. All white space becomes a simple
    // space, so matches() can split on that alone.
    static QString folded(const QString &text) {
        QString out;
        for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
            if (c.category() != QChar::Mark_NonSpacing)
                out.append(c.isSpace() ? QChar(u' ') : c);
        }
        return out.toCaseFolded();
    }

    // A place as the service answers it: in one language, without its type words.
    static QJsonObject answered(const QJsonValue &place, bool isEn) {
        QJsonObject picked = Content::pickLanguage(place, isEn).toObject();
        picked.remove(u"words");
        return picked;
    }

    // One page of found places, each with its "lng,lat" location (and distance when known).
    static Answer page(const RecordedRequest &request,
                       const QList<QPair<double, QJsonObject>> &found) {
        // A missing or unreadable `page` reads as 0 and becomes 1.
        const qint64 page = qMax<qint64>(1, request.queryItem(QStringLiteral("page")).toLongLong());
        // `offset` is the page size, not a starting position. It is held to 1..50, so a missing
        // one gives a single place per page.
        const qint64 size =
            qBound(qint64(1), request.queryItem(QStringLiteral("offset")).toLongLong(), qint64(50));
        QJsonArray pois;
        // With 45 places and a size of 20, page 3 covers indexes 40 to 44, and page 4 starts at 60
        // and stays empty. `count` below is 45 on each of them.
        for (qsizetype i = (page - 1) * size; i < found.size() && i < page * size; ++i) {
            QJsonObject poi = found.at(i).second;
            poi.insert(u"location", QStringLiteral("%1,%2")
                                        .arg(poi.take(u"longitude").toDouble(), 0, 'f', 6)
                                        .arg(poi.take(u"latitude").toDouble(), 0, 'f', 6));
            // A negative distance means there is none to report; text() passes -1.
            if (found.at(i).first >= 0)
                poi.insert(u"distance", QString::number(qRound(found.at(i).first)));
            pois.append(poi);
        }
        return accepted({{QStringLiteral("count"), QString::number(found.size())},
                         {QStringLiteral("pois"), pois}});
    }

    // Places within `radius` of the point of the asked `types` that match `keywords`, nearest
    // first.
    Answer around(const RecordedRequest &request, bool isEn) const {
        const auto point = location(request);
        if (!point)
            return refused(QStringLiteral("INVALID_PARAMS"));
        const QString words = request.queryItem(QStringLiteral("keywords")).trimmed();
        const QString types = request.queryItem(QStringLiteral("types"));
        // Missing, zero or unreadable gives 0, which sets no limit on distance.
        const double radius = request.queryItem(QStringLiteral("radius")).toDouble();
        QList<QPair<double, QJsonObject>> found;
        for (const QJsonValue &value : raw().value(u"places").toArray()) {
            const QJsonObject place = answered(value, isEn);
            const double d =
                metresBetween(point->first, point->second, place[u"latitude"].toDouble(),
                              place[u"longitude"].toDouble());
            // Matching reads `value`, not `place`, which has already lost its type words and the
            // other language.
            if ((radius > 0 && d > radius) || !matches(value, words) || !ofTypes(value, types))
                continue;
            found.append({d, place});
        }
        // A stable sort keeps places at equal distance in the content's order, so they do not move
        // between pages from one request to the next.
        std::stable_sort(found.begin(), found.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        return page(request, found);
    }

    // Places anywhere that match `keywords`, in the content's order.
    Answer text(const RecordedRequest &request, bool isEn) const {
        const QString words = request.queryItem(QStringLiteral("keywords")).trimmed();
        // Refused because matches() accepts every place when no words are asked.
        if (words.isEmpty())
            return refused(QStringLiteral("INVALID_PARAMS"));
        QList<QPair<double, QJsonObject>> found;
        for (const QJsonValue &value : raw().value(u"places").toArray()) {
            if (matches(value, words))
                found.append({-1, answered(value, isEn)});
        }
        return page(request, found);
    }

    SampleService &m_service;
    MapTiles m_tiles;
    QCache<QString, QByteArray> m_rendered;
};

} // namespace

void addMapRoutes(SampleService &service) {
    // Shared ownership lets the handler be copied while all copies use the same tile cache, and
    // keeps the object alive as long as a handler exists.
    const auto routes = std::make_shared<MapRoutes>(service);
    service.addRawRoute(QStringLiteral("map-service"), [routes](const RecordedRequest &request) {
        return routes->answer(request);
    });
}

} // namespace sample
