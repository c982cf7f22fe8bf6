/*
 * Hands addresses to the desktop, or answers from preset values, and keeps a list of what was
 * asked. The static methods share one process-wide Records object, so requests and both overrides
 * outlive the call that set them.
 */
#include "platform/services/UrlOpener.h"

#include "platform/services/ServicesLog.h"

#include <QDesktopServices>

namespace platform {
namespace {

struct Records {
    QList<QUrl> requests;
    std::optional<bool> outcome;
    std::optional<QStringList> openable;
};

Records &records() {
    static Records shared;
    return shared;
}

} // namespace

bool UrlOpener::openUrl(const QUrl &url) {
    records().requests.append(url);
    const bool opened = records().outcome ? *records().outcome : QDesktopServices::openUrl(url);
    // The address itself may carry a number or an address of the user: only its scheme is logged.
    qCDebug(lcServices) << "opener:" << url.scheme() << "address"
                        << (opened ? "opened" : "not opened");
    return opened;
}

bool UrlOpener::canOpenUrl(const QUrl &url) {
    static const QStringList desktop{QStringLiteral("http"), QStringLiteral("https"),
                                     QStringLiteral("mailto")};
    // An override holding an empty list makes every scheme unopenable; only nullopt falls back to
    // the three desktop schemes.
    const QStringList &schemes = records().openable ? *records().openable : desktop;
    return url.isValid() && schemes.contains(url.scheme(), Qt::CaseInsensitive);
}

void UrlOpener::setOpenableSchemes(std::optional<QStringList> schemes) {
    records().openable = std::move(schemes);
}

QList<QUrl> UrlOpener::requests() {
    return records().requests;
}

void UrlOpener::clearRecords() {
    // Empties the request list alone: a preset outcome or scheme list stays in force.
    records().requests.clear();
}

void UrlOpener::setTestOutcome(std::optional<bool> opened) {
    records().outcome = opened;
}

} // namespace platform
