#pragma once

#include "app/content/InformOperateParam.h"
#include "platform/ui/views/Button.h"
#include "support/PostAndWait.h"
#include "support/UiSessionScreenTest.h"

namespace testsupport {

// The profile screens on the app's navigation stack, with the sample service and the account
// session, in the language of the test (Chinese unless set).
class MoreCollectionTest : public SessionScreenTest {
protected:
    // Saves the items for the signed-in user, the last one newest.
    void save(const QStringList &ids) {
        for (const QString &id : ids) {
            const auto reply = postAndWait<BaseResponse>(
                InformOperateParam::forItem(id),
                QStringLiteral("information/information-api/add-collect"));
            ASSERT_TRUE(reply && reply->success) << id.toStdString();
        }
    }
    // Taps the alert's button with that title.
    void answerAlert(const QString &title) { tapAction(shownAlert(), title); }
};

} // namespace testsupport
