#pragma once

#include <QList>
#include <QUrl>
#include <optional>

namespace platform {

// Opens addresses outside the app (dialler, messages, mail, store) through the desktop. The
// dialler and the store do not exist here, so every request is also recorded for tests.
class UrlOpener {
public:
    // False when nothing could open the address.
    static bool openUrl(const QUrl &url);

    static QList<QUrl> requests();
    static void clearRecords();
    // Test hook: every open answers this without asking the desktop; nullopt asks it again.
    static void setTestOutcome(std::optional<bool> opened);
};

} // namespace platform
