/*
 * Judges an address by its scheme and host text alone: http and ws need both the process-wide flag
 * and a loopback host, other schemes pass.
 */
#include "platform/ui/web/WebTransportSecurity.h"

#include "BuildSettings.h"

#include <QHostAddress>

namespace ui {
namespace {

bool g_allowsLocalCleartext = build::kDevelopmentBuild;

bool isCleartext(const QUrl &url) {
    const QString scheme = url.scheme();
    return scheme.compare(u"http", Qt::CaseInsensitive) == 0 ||
           scheme.compare(u"ws", Qt::CaseInsensitive) == 0;
}

bool isLoopbackHost(const QString &host) {
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

bool WebTransportSecurity::allowsLoad(const QUrl &url) {
    return !isCleartext(url) || (g_allowsLocalCleartext && isLoopbackHost(url.host()));
}

bool WebTransportSecurity::allowsLocalCleartext() {
    return g_allowsLocalCleartext;
}

void WebTransportSecurity::setAllowsLocalCleartext(bool allowed) {
    // Shared by all views; the next allowsLoad call sees it.
    g_allowsLocalCleartext = allowed;
}

} // namespace ui
