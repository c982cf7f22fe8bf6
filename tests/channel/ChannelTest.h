#pragma once

#include "support/UiSessionScreenTest.h"

#include <QJsonArray>
#include <QJsonObject>

namespace testsupport {

// The channel screens on the app's navigation stack, with the sample service and the account
// session, in the language of the test (Chinese unless set).
class ChannelTest : public SessionScreenTest {
protected:
    // A page of `count` rows numbered from `first`, of a list of `total` rows.
    static QJsonObject rows(int first, int count, int total) {
        QJsonArray list;
        for (int i = first; i < first + count; ++i)
            list.append(QJsonObject{{QStringLiteral("id"), QString::number(i)},
                                    {QStringLiteral("seat_id"), QStringLiteral("1")},
                                    {QStringLiteral("title"), QStringLiteral("row %1").arg(i)}});
        return QJsonObject{{QStringLiteral("total_pages"), total}, {QStringLiteral("list"), list}};
    }
};

} // namespace testsupport
