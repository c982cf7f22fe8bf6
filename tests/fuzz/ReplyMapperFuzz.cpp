// Arbitrary bytes as the reply of the largest records. Mapping must not crash, must agree with
// QJsonDocument's parse, and the JSON of a mapped record must map back to the same record (the
// mapper's lenient reads are a fixed point).
#include "FuzzTarget.h"

#include "app/content/InformDetailsDM.h"
#include "app/content/InformExpendDM.h"
#include "app/content/InformListDM.h"
#include "app/session/AccSigninResp.h"
#include "app/session/MorePersonalResp.h"
#include "kit/net/QZBaseRequest.h"

#include <boost/mp11/algorithm.hpp>

namespace {

// One line per reply record.
using Replies = boost::mp11::mp_list<InformDetailsResponse, InformExpendResponse,
                                     InformListResponse, AccSigninResp, MorePersonalResp>;

template <class Resp> void mapOne(const QByteArray &body) {
    const std::optional<Resp> reply = QZBaseRequest::mapReply<Resp>(body);
    // The one-pass reading gives what QJsonDocument's parse and the mapping of its objects give.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    const bool parsed = error.error == QJsonParseError::NoError && document.isObject();
    FUZZ_CHECK(reply.has_value() == parsed);
    if (!reply)
        return;
    FUZZ_CHECK(model::RecordMapper::toJson(*reply) ==
               model::RecordMapper::toJson(model::RecordMapper::fromJson<Resp>(document.object())));
    const QJsonObject json = model::RecordMapper::toJson(*reply);
    const Resp again = model::RecordMapper::fromJson<Resp>(json);
    FUZZ_CHECK(model::RecordMapper::toJson(again) == json);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    boost::mp11::mp_for_each<boost::mp11::mp_transform<boost::mp11::mp_identity, Replies>>(
        [&](auto type) { mapOne<typename decltype(type)::type>(body); });
    return 0;
}
