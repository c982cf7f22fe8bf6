/*
 * Checks which addresses a web view may load, with clear text to the local machine allowed and
 * then refused. Each address in the table is asked about under both settings, so one run covers
 * both whatever the build.
 */
#include "platform/ui/web/WebTransportSecurity.h"

#include "BuildSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(WebTransportSecurity, ClearTextOnlyToLoopbackHostsAndOnlyInADevelopmentBuild) {
    const bool before = ui::WebTransportSecurity::allowsLocalCleartext();
    EXPECT_EQ(before, build::kDevelopmentBuild) << "the build decides until told otherwise";
    const struct {
        const char *url;
        bool development;
        // The answer with local clear text refused: only the encrypted address and those that use
        // no network still pass.
        bool release;
    } cases[] = {
        {"https://fair.example.com/page", true, true},
        {"data:text/html,<p>x</p>", true, true},
        {"about:blank", true, true},
        {"http://127.0.0.1:8080/pages/weather", true, false},
        {"http://127.2.3.4/", true, false},
        {"http://localhost:8080/", true, false},
        {"http://[::1]:8080/", true, false},
        {"ws://127.0.0.1:8080/live", true, false},
        {"HTTP://127.0.0.1/", true, false},
        {"http://fair.example.com/page", false, false},
        {"http://127.0.0.1.example.com/", false, false},
        {"http://localhost.example.com/", false, false},
        {"http://10.0.0.1/", false, false},
        {"ws://fair.example.com/live", false, false},
    };
    for (const auto &c : cases) {
        const QUrl url(QString::fromLatin1(c.url));
        // The host has to match as a whole: a name that merely begins with localhost or a loopback
        // number is refused even under this setting.
        ui::WebTransportSecurity::setAllowsLocalCleartext(true);
        EXPECT_EQ(ui::WebTransportSecurity::allowsLoad(url), c.development) << c.url;
        ui::WebTransportSecurity::setAllowsLocalCleartext(false);
        EXPECT_EQ(ui::WebTransportSecurity::allowsLoad(url), c.release) << c.url;
    }
    // The setting is shared by the process, so the build's own value is put back for later tests.
    ui::WebTransportSecurity::setAllowsLocalCleartext(before);
}

} // namespace
