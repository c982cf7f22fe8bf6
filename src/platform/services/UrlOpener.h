#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace platform {

// Opens addresses outside the app (dialler, messages, mail, store) through the desktop. The
// dialler and the store do not exist here, so every request is also recorded for tests.
class UrlOpener {
public:
    // False when nothing could open the address.
    static bool openUrl(const QUrl &url);
    // Whether an app is there to open addresses of the url's scheme. Here the desktop opens the
    // web's and mail addresses; the phone's outside apps (map apps and the like) do not exist.
    static bool canOpenUrl(const QUrl &url);

    static QList<QUrl> requests();
    static void clearRecords();
    // Test hook: every open answers this without asking the desktop; nullopt asks it again.
    static void setTestOutcome(std::optional<bool> opened);
    // Test hook: the schemes canOpenUrl answers true for; nullopt restores the desktop's.
    static void setOpenableSchemes(std::optional<QStringList> schemes);
};

} // namespace platform
