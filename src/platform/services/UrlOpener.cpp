/*
 * Hands addresses to the desktop, asking the user first when they would call, write or mail.
 * openUrl sorts an address by scheme: other kinds go straight to handOn, while calls, messages and
 * mails are cut down by sanitizedUrl and then shown by ask, whose confirm button leads to handOn.
 * The request list, the test hooks and the open question live in one shared Records, so they
 * outlast a single call.
 */
#include "platform/services/UrlOpener.h"

#include "platform/foundation/Bundle.h"
#include "platform/services/ServicesLog.h"
#include "platform/ui/core/ToolkitTexts.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/screens/Window.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QPointer>

namespace platform {
namespace {

struct Records {
    QList<QUrl> requests;
    std::optional<bool> outcome;
    std::optional<QStringList> openable;
    // Turns null by itself when the alert is deleted without a button being pressed, so a question
    // closed that way does not block later ones.
    QPointer<ui::AlertController> asking;
};

Records &records() {
    static Records shared;
    return shared;
}

enum class Kind { Other, Call, Message, Mail };

Kind kindOf(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == u"tel")
        return Kind::Call;
    if (scheme == u"sms")
        return Kind::Message;
    if (scheme == u"mailto")
        return Kind::Mail;
    return Kind::Other;
}

// The part that holds the number or the mail address: the path, or in the two-slash form
// ("tel://10086") the authority, which the URL parser reads as a host: a number that fits in 32
// bits comes back from it as an IPv4 address and is turned into the number again.
QString addressPart(const QUrl &url, Kind kind) {
    const QString host = url.host(QUrl::FullyDecoded);
    if (host.isEmpty())
        return url.path(QUrl::FullyDecoded);
    if (kind == Kind::Mail)
        return url.userName(QUrl::FullyDecoded) + u'@' + host;
    const QHostAddress address(host);
    if (address.protocol() == QAbstractSocket::IPv4Protocol)
        return QString::number(address.toIPv4Address());
    return host;
}

// One address of the form local@domain, else empty.
QString mailAddress(const QString &text) {
    static const QString kLocalMarks = QStringLiteral("!#$%&'*+-/=?^_`{|}~.");
    const QString address = text.section(u',', 0, 0).trimmed();
    const qsizetype at = address.indexOf(u'@');
    // Refuses a missing "@" (-1), an empty local part (0), a second "@" and an empty domain.
    if (at <= 0 || at != address.lastIndexOf(u'@') || at == address.size() - 1)
        return {};
    for (qsizetype i = 0; i < address.size(); ++i) {
        const QChar c = address.at(i);
        // The marks are allowed before the "@" only; the domain takes letters, digits, "-" and
        // ".". A space or a line break anywhere inside fails the whole address.
        const bool marked = i < at ? kLocalMarks.contains(c) : (c == u'-' || c == u'.');
        if (i != at && !c.isLetterOrNumber() && !marked)
            return {};
    }
    return address;
}

QString text(const QString &key) {
    const bool english = ui::ToolkitTexts::locale().language() == QLocale::English;
    const QString found =
        Bundle::localizedString(key, QStringLiteral("Language"),
                                english ? QStringLiteral("en") : QStringLiteral("zh-Hans"));
    // The keys are themselves Chinese texts, so a null result still leaves words to show.
    return found.isNull() ? key : found;
}

QString confirmKey(Kind kind) {
    switch (kind) {
    case Kind::Call:
        return QStringLiteral("拨打电话");
    case Kind::Message:
        return QStringLiteral("发送短信");
    // Stands for Mail: openUrl hands Other on without asking.
    default:
        return QStringLiteral("发送邮件");
    }
}

bool handOn(const QUrl &url) {
    // Recorded before the outcome is known, so failed opens are in the list too.
    records().requests.append(url);
    const bool opened = records().outcome ? *records().outcome : QDesktopServices::openUrl(url);
    // The address itself may carry a number or an address of the user: only its scheme is logged.
    qCDebug(lcServices) << "opener:" << url.scheme() << "address"
                        << (opened ? "opened" : "not opened");
    return opened;
}

// The phone asks before it calls, writes or mails: the user sees the address it hands on.
bool ask(const QUrl &address, Kind kind, std::function<void(bool)> done) {
    Records &r = records();
    // A refused question drops `done` without running it, here and in the two failures below.
    if (r.asking) {
        qCInfo(lcServices) << "opener: a question is open already," << address.scheme()
                           << "address dropped";
        return false;
    }
    ui::Window *window = ui::Window::keyWindow();
    ui::ViewController *top = window ? window->topLevelViewController() : nullptr;
    if (!top) {
        qCWarning(lcServices) << "opener: no window to ask in," << address.scheme()
                              << "address dropped";
        return false;
    }
    // The sanitized address is a scheme and a path, so the decoded path shows all that will be
    // handed on.
    auto *alert = new ui::AlertController(address.path(QUrl::FullyDecoded), QString(),
                                          ui::AlertController::Style::Alert);
    alert->setObjectName(QStringLiteral("openerConfirmation"));
    alert->addAction({text(QStringLiteral("取消")), ui::AlertAction::Style::Cancel,
                      [] { records().asking.clear(); }});
    alert->addAction({text(confirmKey(kind)), ui::AlertAction::Style::Default,
                      [address, done = std::move(done)] {
                          // Cleared before `done` runs, so that `done` can open another address
                          // without being refused for this finished question.
                          records().asking.clear();
                          const bool opened = handOn(address);
                          if (done)
                              done(opened);
                      }});
    if (!top->presentViewController(alert, true)) {
        delete alert;
        return false;
    }
    // Set only once the alert is up; after a failed presentation the next question is free to be
    // asked.
    r.asking = alert;
    return true;
}

} // namespace

// For a call, message or mail, true means that the question is shown, not that anything was
// opened; the result comes later through `done`. For other addresses `done` has already run when
// this returns.
bool UrlOpener::openUrl(const QUrl &url, std::function<void(bool opened)> done) {
    const Kind kind = kindOf(url);
    if (kind == Kind::Other) {
        const bool opened = handOn(url);
        if (done)
            done(opened);
        return opened;
    }
    const QUrl address = sanitizedUrl(url);
    if (address.isEmpty()) {
        qCInfo(lcServices) << "opener:" << url.scheme() << "address without one to open";
        return false;
    }
    return ask(address, kind, std::move(done));
}

QUrl UrlOpener::sanitizedUrl(const QUrl &url) {
    const Kind kind = kindOf(url);
    if (kind == Kind::Other)
        return url;
    if (kind == Kind::Mail) {
        const QString address = mailAddress(addressPart(url, kind));
        if (address.isEmpty())
            return {};
        QUrl mail;
        mail.setScheme(QStringLiteral("mailto"));
        // Decoded mode takes the text literally: a "?" or "%" in the local part stays in the path.
        mail.setPath(address, QUrl::DecodedMode);
        return mail;
    }
    // ";" begins a number's parameters.
    const QString dial = dialString(addressPart(url, kind).section(u';', 0, 0));
    if (dial.isEmpty())
        return {};
    const QString scheme = kind == Kind::Call ? QStringLiteral("tel:") : QStringLiteral("sms:");
    // "#" must be encoded or it would begin a fragment and be lost from the number: "*100#"
    // becomes "tel:*100%23".
    return QUrl(scheme + QString::fromLatin1(QUrl::toPercentEncoding(dial, "+*")));
}

QString UrlOpener::dialString(const QString &number) {
    QString dial;
    for (const QChar c : number) {
        const bool digit = c >= u'0' && c <= u'9';
        // "+" counts while nothing has been kept yet, even after skipped characters: "(+44) 20"
        // gives "+4420", and "1+2" gives "12".
        if (digit || c == u'*' || c == u'#' || (c == u'+' && dial.isEmpty()))
            dial += c;
    }
    return dial;
}

// openUrl does not consult this: by default "tel" answers false here, yet a call is still asked
// about.
bool UrlOpener::canOpenUrl(const QUrl &url) {
    static const QStringList desktop{QStringLiteral("http"), QStringLiteral("https"),
                                     QStringLiteral("mailto")};
    const QStringList &schemes = records().openable ? *records().openable : desktop;
    return url.isValid() && schemes.contains(url.scheme(), Qt::CaseInsensitive);
}

void UrlOpener::setOpenableSchemes(std::optional<QStringList> schemes) {
    records().openable = std::move(schemes);
}

QList<QUrl> UrlOpener::requests() {
    return records().requests;
}

// Empties the request list only; both test hooks and an open question stay as they are.
void UrlOpener::clearRecords() {
    records().requests.clear();
}

void UrlOpener::setTestOutcome(std::optional<bool> opened) {
    records().outcome = opened;
}

} // namespace platform
