#pragma once

#include "Answer.h"
#include "RecordedRequest.h"

#include <QHash>
#include <QString>
#include <array>
#include <optional>

namespace sample {

// The ways a misbehaving service answers.
enum class Fault {
    ServerError,      // HTTP 500 with a plain page
    Late,             // the answer comes after the client's time-out
    ClosedConnection, // the connection closes without an answer
    HtmlPage,         // 200 with an HTML page, as a captive portal gives
    CutBody,          // the body stops halfway
    WrongTypes,       // the envelope's data with its fields of other types
    EmptyList,        // every list in the data empty
    SessionExpired,   // errcode 10000
    EmptyRefusal,     // a refusal whose errmsg is empty
};
inline constexpr int kFaultCount = 9;
QString faultName(Fault fault);

// Turns replies into faults at random: each reply independently, with probability `rate`. The
// draw for the n-th request of a path depends only on the seed, the path and n, so a replayed run
// meets the same faults wherever the app asks in the same order.
class FaultInjector {
public:
    FaultInjector(quint32 seed, double rate, int lateMs);

    // The answer as it goes out: `answer` itself, or a fault made of it.
    Answer apply(const RecordedRequest &request, const Answer &answer);
    // Makes `fault` of a well-formed answer.
    static Answer faulted(Fault fault, const RecordedRequest &request, const Answer &answer,
                          int lateMs, quint32 variant = 0);

    int count(Fault fault) const { return m_counts[static_cast<int>(fault)]; }
    int replies() const { return m_replies; }

private:
    std::optional<Fault> draw(const QString &path, quint32 *variant);

    quint32 m_seed;
    double m_rate;
    int m_lateMs;
    QHash<QString, quint32> m_perPath;
    std::array<int, kFaultCount> m_counts{};
    int m_replies = 0;
};

} // namespace sample
