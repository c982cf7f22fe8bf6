/*
 * Passes replies through or turns them into faults. apply() counts the reply, draws from a
 * generator keyed by seed, path and request number, and hands a hit to the static faulted(), which
 * can also be called directly for a chosen fault. Faults of the envelope parse the JSON body,
 * change it and write it back; the others replace or cut the body, or set the delay or drop flag
 * for the sender to act on. The per-path counters tie a run to its sequence, so a reply should
 * pass through apply() once.
 */
#include "FaultInjector.h"

#include "Reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace sample {
namespace {

constexpr char kHtmlPage[] =
    "<!DOCTYPE html><html><head><title>Network sign-in</title></head>"
    "<body><h1>Sign in to the network</h1><p>Accept the terms to go on.</p></body></html>";
constexpr char kServerErrorPage[] = "<html><head><title>500 Internal Server Error</title></head>"
                                    "<body><h1>Internal Server Error</h1></body></html>";

// Every scalar of another type: texts become numbers, numbers and booleans texts, nulls objects.
QJsonValue swapScalars(const QJsonValue &value) {
    switch (value.type()) {
    case QJsonValue::String:
        return 12345;
    case QJsonValue::Double:
        return QStringLiteral("not a number");
    case QJsonValue::Bool:
        return QStringLiteral("yes");
    case QJsonValue::Null:
        return QJsonObject();
    // Containers keep their shape and only the leaves change: {"id": "7", "n": 3} becomes {"id":
    // 12345, "n": "not a number"}.
    case QJsonValue::Array: {
        QJsonArray out;
        for (const QJsonValue &item : value.toArray())
            out.append(swapScalars(item));
        return out;
    }
    case QJsonValue::Object: {
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.begin(); it != in.end(); ++it)
            out.insert(it.key(), swapScalars(it.value()));
        return out;
    }
    default:
        return value;
    }
}

// Lists become texts and nested records numbers; the top level keeps its kind.
QJsonValue swapContainers(const QJsonValue &value, bool top) {
    if (value.isArray()) {
        if (!top)
            return QStringLiteral("[]");
        QJsonArray out;
        // Records in a top-level list count as top level again, so their own fields change, while
        // other items become 0: [{"a": [1]}, "x"] gives [{"a": "[]"}, 0].
        for (const QJsonValue &item : value.toArray())
            out.append(item.isObject() ? swapContainers(item, true) : QJsonValue(0));
        return out;
    }
    if (value.isObject()) {
        if (!top)
            return 0;
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.begin(); it != in.end(); ++it)
            out.insert(it.key(), swapContainers(it.value(), false));
        return out;
    }
    // Scalar fields stay, so a record that holds nothing else comes out unchanged.
    return value;
}

// A list is emptied without a look inside it. `found` is set but never cleared, so the caller must
// start it at false.
QJsonValue emptyLists(const QJsonValue &value, bool *found) {
    if (value.isArray()) {
        *found = true;
        return QJsonArray();
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.begin(); it != in.end(); ++it)
            out.insert(it.key(), emptyLists(it.value(), found));
        return out;
    }
    return value;
}

// A body counts as an envelope only when it is a JSON object with an "errcode". For anything else
// the result is empty, and faulted() tests that before it uses the envelope.
std::optional<QJsonObject> envelopeOf(const Answer &answer) {
    const QJsonDocument document = QJsonDocument::fromJson(answer.body);
    if (!document.isObject() || !document.object().contains(QStringLiteral("errcode")))
        return std::nullopt;
    return document.object();
}

// Starts from a copy of the answer so that its delay and drop flag are kept.
Answer withEnvelope(const Answer &answer, const QJsonObject &envelope) {
    Answer out = answer;
    out.status = 200;
    out.contentType = "application/json";
    out.body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    return out;
}

} // namespace

QString faultName(Fault fault) {
    // The order must follow the Fault enum, whose value is the index here. kFaultCount sizes this
    // table, the counters and the draw, so a new fault has to be added to all of them together.
    static const char *const names[kFaultCount] = {
        "server error", "late",       "closed connection", "HTML page",    "cut body",
        "wrong types",  "empty list", "session expired",   "empty refusal"};
    return QString::fromLatin1(names[static_cast<int>(fault)]);
}

FaultInjector::FaultInjector(quint32 seed, double rate, int lateMs)
    : m_seed(seed)
    , m_rate(rate)
    , m_lateMs(lateMs) {}

std::optional<Fault> FaultInjector::draw(const QString &path, quint32 *variant) {
    // The counter moves on whether or not a fault follows, so n is the number of earlier requests
    // for this path.
    const quint32 n = m_perPath[path]++;
    const quint32 key = m_seed ^ quint32(qHash(path, 0x9e3779b9u)) ^ (n * 0x85ebca6bu);
    QRandomGenerator random(key);
    // All three values are drawn before the rate is tested, so another rate changes which requests
    // are hit but not the fault each would get. The roll lies from 0 up to but not including 1: a
    // rate of 0 hits nothing, a rate of 1 everything.
    const double roll = random.generateDouble();
    const quint32 kind = random.bounded(quint32(kFaultCount));
    *variant = random.generate();
    if (roll >= m_rate)
        return std::nullopt;
    return static_cast<Fault>(kind);
}

Answer FaultInjector::apply(const RecordedRequest &request, const Answer &answer) {
    ++m_replies;
    quint32 variant = 0;
    const std::optional<Fault> fault = draw(request.path, &variant);
    if (!fault)
        return answer;
    // Counts the fault as drawn; faulted() may still cut the body instead when the reply has no
    // envelope.
    ++m_counts[static_cast<int>(*fault)];
    return faulted(*fault, request, answer, m_lateMs, variant);
}

Answer FaultInjector::faulted(Fault fault, const RecordedRequest &request, const Answer &answer,
                              int lateMs, quint32 variant) {
    Answer out = answer;
    const std::optional<QJsonObject> envelope = envelopeOf(answer);
    // A fault of the envelope on a reply that has none (a picture, a page) cuts it instead.
    const bool needsEnvelope = fault == Fault::WrongTypes || fault == Fault::EmptyList ||
                               fault == Fault::SessionExpired || fault == Fault::EmptyRefusal;
    if (needsEnvelope && !envelope)
        fault = Fault::CutBody;
    const bool isEn = request.field(QStringLiteral("is_en")) == u"1";

    switch (fault) {
    case Fault::ServerError:
        out.status = 500;
        out.contentType = "text/html";
        out.body = kServerErrorPage;
        return out;
    case Fault::Late:
        // A longer delay already set on the answer is kept.
        out.delayMs = qMax(answer.delayMs, lateMs);
        return out;
    case Fault::ClosedConnection:
        out.dropConnection = true;
        return out;
    case Fault::HtmlPage:
        out.status = 200;
        out.contentType = "text/html";
        out.body = kHtmlPage;
        return out;
    case Fault::CutBody:
        // Integer halving: 101 bytes leave 50, and a single byte leaves none.
        out.body = answer.body.left(answer.body.size() / 2);
        return out;
    case Fault::WrongTypes: {
        // The envelope is present in this case and those below, because without one the fault has
        // become CutBody above.
        QJsonObject changed = *envelope;
        const QJsonValue data = changed.value(QStringLiteral("data"));
        // An odd variant changes lists and records, an even one the scalars; the default of 0
        // therefore changes scalars.
        changed.insert(QStringLiteral("data"),
                       variant % 2 ? swapContainers(data, true) : swapScalars(data));
        return withEnvelope(answer, changed);
    }
    case Fault::EmptyList: {
        QJsonObject changed = *envelope;
        bool found = false;
        const QJsonValue data = emptyLists(changed.value(QStringLiteral("data")), &found);
        // When the data holds no list at all, the whole of it is replaced by an empty one.
        changed.insert(QStringLiteral("data"), found ? data : QJsonValue(QJsonArray()));
        return withEnvelope(answer, changed);
    }
    case Fault::SessionExpired:
        return withEnvelope(
            answer, QJsonDocument::fromJson(Reply::sessionExpired(isEn).envelope()).object());
    case Fault::EmptyRefusal:
        return withEnvelope(answer, QJsonObject{{QStringLiteral("errcode"), 1},
                                                {QStringLiteral("errmsg"), QString()}});
    }
    return out;
}

} // namespace sample
