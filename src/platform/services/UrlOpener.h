#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

namespace platform {

// Opens addresses outside the app (dialler, messages, mail, store) through the desktop. The
// dialler and the store do not exist here, so every address handed on is also recorded for tests.
class UrlOpener {
public:
    // Calls, messages and mails (tel:, sms:, mailto:) are asked about first, one at a time: an
    // alert shows the number or the mail address alone, and only that is handed on once the user
    // confirms. False when the address holds nothing to open or cannot be asked about now (no
    // window, or another question is open). `done` hears whether the desktop opened the
    // address; it does not run when the user declines.
    static bool openUrl(const QUrl &url, std::function<void(bool opened)> done = {});
    // Whether an app is there to open addresses of the url's scheme. Here the desktop opens the
    // web's and mail addresses; the phone's outside apps (map apps and the like) do not exist.
    static bool canOpenUrl(const QUrl &url);
    // What a call, message or mail address is asked about and handed on as: "tel:" or "sms:" with
    // the number's dial characters, "mailto:" with one mail address; empty when none is in it.
    // Other addresses stay as they are.
    static QUrl sanitizedUrl(const QUrl &url);
    // The dial characters of a number: digits, "*", "#" and a leading "+".
    static QString dialString(const QString &number);

    static QList<QUrl> requests();
    static void clearRecords();
    // Test hook: every open answers this without asking the desktop; nullopt asks it again.
    static void setTestOutcome(std::optional<bool> opened);
    // Test hook: the schemes canOpenUrl answers true for; nullopt restores the desktop's.
    static void setOpenableSchemes(std::optional<QStringList> schemes);
};

} // namespace platform
