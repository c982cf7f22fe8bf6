/*
 * Swaps the build's base address for the environment's where a setting starts with it.
 */
#include "app/shell/OutsidePage.h"

#include "BuildSettings.h"

QString OutsidePage::address(const char *setting) {
    const QString configured = QString::fromUtf8(setting);
    const QString buildBase = QString::fromUtf8(build::kBaseUrl);
    const QString base = qEnvironmentVariable("BREVAN_BASE_URL");
    // With build base "B" and override "X", "B/chat" becomes "X/chat"; the added slash keeps
    // "Bx/chat" from matching.
    if (base.isEmpty() || buildBase.isEmpty() || !configured.startsWith(buildBase + u'/'))
        return configured;
    return base + configured.mid(buildBase.size());
}
