#pragma once

#include "kit/ui/ApplicationExtension.h"
#include "support/UiSessionScreenTest.h"

#include <QJsonArray>
#include <QJsonObject>

namespace testsupport {

// The exhibition screens on the app's navigation stack in a shown key window, with the sample
// service and the account session, in the language of the test (Chinese unless set).
class ExhScreenTest : public SessionScreenTest {
protected:
    static ui::AlertController *alert() {
        return qobject_cast<ui::AlertController *>(ApplicationExtension::topViewController());
    }
    // A list page of `count` items numbered from `first`, `total_pages` as given.
    static QJsonObject itemsPage(int count, int first = 1, int totalPages = 1) {
        QJsonArray list;
        for (int i = first; i < first + count; ++i) {
            const QString n = QString::number(i);
            list.append(QJsonObject{{"id", n},
                                    {"seat_id", "4"},
                                    {"title", QStringLiteral("item %1").arg(n)},
                                    {"address", QStringLiteral("address %1").arg(n)},
                                    {"phone", QStringLiteral("020-%1").arg(n)}});
        }
        return QJsonObject{{"total_pages", totalPages}, {"list", list}};
    }
};

} // namespace testsupport
