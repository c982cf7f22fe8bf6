/*
 * Sends one guess-you-like request through the home screen's parameter and response records, then
 * checks both the records filled from the reply and the form fields the service received.
 */
#include "home/HomeLikeParam.h"
#include "home/HomeLikeResponse.h"
#include "platform/model/FormEncoder.h"
#include "support/AccountServiceTest.h"
#include "support/PostAndWait.h"

using namespace testsupport;

namespace {

class HomeLikeRecordsTest : public AccountServiceTest {};

} // namespace

TEST_F(HomeLikeRecordsTest, GuessLikeReplyFillsTheRecords) {
    HomeLikeParam param;
    param.num = 10;
    param.is_app = 1;
    const auto reply =
        postAndWait<HomeLikeResponse>(param, "information/information-api/guess-like");
    ASSERT_TRUE(reply && reply->success);
    ASSERT_FALSE(reply->data.list.isEmpty());
    const HomeLikeDM &first = reply->data.list.first();
    EXPECT_FALSE(first.id.isEmpty());
    EXPECT_TRUE(first.seat_id == "1" || first.seat_id == "4");
    EXPECT_FALSE(first.cate_name.isNull());
    // The item carries one `inCate` entry, whose `inid` points back to the item's own id.
    ASSERT_EQ(first.inCate.size(), 1);
    EXPECT_EQ(first.inCate.first().inid, first.id);
    EXPECT_FALSE(first.inCate.first().cate.name.isEmpty());
    EXPECT_EQ(first.detailItem().id, first.id);
    EXPECT_EQ(first.detailItem().seat_id, first.seat_id);

    const QList<sample::RecordedRequest> sent =
        service.requests("information/information-api/guess-like");
    ASSERT_EQ(sent.size(), 1);
    const QByteArray body = sent.first().body;
    // `start_page`, `pages` and `is_en` aren't set above, so they must be added on the way out.
    // For `is_en` only the presence is checked, not the value.
    for (const char *field : {"num=10", "is_app=1", "start_page=0", "pages=20", "is_en="})
        EXPECT_TRUE(body.contains(field)) << field << " in " << body.constData();
}
