#pragma once

// For test programs that link the request kit.
#include "kit/net/SessionRequest.h"
#include "support/TestSupport.h"

namespace testsupport {

// Sends the request through SessionRequest and waits for its answer; nullopt when the answer
// carried no reply. No answer in time fails the test.
template <class Resp, class Param>
std::optional<Resp> postAndWait(const Param &param, const QString &path) {
    std::optional<Resp> reply;
    bool answered = false;
    SessionRequest::postWithParam<Resp>(
        param, path, [&](const std::optional<QZError> &, const std::optional<Resp> &r) {
            reply = r;
            answered = true;
        });
    EXPECT_WAIT([&] { return answered; }) << path.toStdString();
    return reply;
}

} // namespace testsupport
