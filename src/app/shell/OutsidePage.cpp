/*
 * Swaps the build's base address at the front of a configured page address for the one from the
 * environment.
 */
#include "app/shell/OutsidePage.h"

#include "BuildSettings.h"
#include "platform/net/EnvironmentAddress.h"

QString OutsidePage::address(const char *setting) {
    const QString configured = QString::fromUtf8(setting);
    const QString buildBase = QString::fromUtf8(build::kBaseUrl);
    const QString base =
        platform::EnvironmentAddress::value("BREVAN_BASE_URL", build::kDevelopmentBuild);
    // The added slash stops a longer name from matching: with build base "base", "base/chat"
    // becomes the new base plus "/chat", while "base2/chat" is returned unchanged.
    if (base.isEmpty() || buildBase.isEmpty() || !configured.startsWith(buildBase + u'/'))
        return configured;
    return base + configured.mid(buildBase.size());
}
