/*
 * Posts the contact request once for each language flag value and checks the phone number and
 * e-mail address in the decoded reply, then looks at what the service recorded.
 */
#include "app/service/ServiceIntelParam.h"
#include "app/service/ServiceIntelResponse.h"
#include "support/AccountServiceTest.h"
#include "support/PostAndWait.h"

using namespace testsupport;

namespace {

class ServiceIntelTest : public AccountServiceTest {};

} // namespace

TEST_F(ServiceIntelTest, ContactRecordBringsTheHotlineInBothLanguages) {
    for (qint64 isEn : {0, 1}) {
        ServiceIntelParam param;
        param.is_en = isEn;
        const auto reply = postAndWait<ServiceIntelResponse>(param, "base/intel-api/info");
        ASSERT_TRUE(reply && reply->success);
        EXPECT_EQ(reply->data.Tovrel_intel_tel, "021-5888 1234");
        EXPECT_TRUE(reply->data.Tovrel_intel_email.contains('@'));
    }
    // The loop above posted twice; the first recorded request is the one with is_en 0.
    const auto sent = service.requests("base/intel-api/info");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent.first().body.contains("action_id=0"));
    EXPECT_TRUE(sent.first().body.contains("type=0"));
}
