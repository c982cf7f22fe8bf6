/*
 * Checks which addresses EnvironmentAddress accepts, and what becomes of a variable whose address
 * it refuses. The first test runs one table through isAccepted with the development flag off and
 * on. The second sets a real process variable and swaps Qt's message handler, both of which are
 * global and are therefore put back within the test.
 */
#include "platform/net/EnvironmentAddress.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using platform::EnvironmentAddress;

TEST(EnvironmentAddressTest, AReleaseBuildTakesHttpsOnlyAndADevelopmentBuildAlsoLoopbackHttp) {
    struct Case {
        const char *address;
        bool release;
        bool development;
    };
    const Case cases[] = {
        {"https://api.example.org", true, true},
        {"https://api.example.org/map-service/tiles/{z}/{x}/{y}{r}.png?lang={lang}", true, true},
        {"HTTPS://api.example.org", true, true},
        {"http://api.example.org", false, false},
        {"http://127.0.0.1:8080", false, true},
        {"http://localhost:8080", false, true},
        {"http://[::1]:8080", false, true},
        {"http://127.0.0.1.example.org", false, false},
        {"ftp://127.0.0.1", false, false},
        {"https://", false, false},
        {"api.example.org", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(EnvironmentAddress::isAccepted(QString::fromUtf8(c.address), false), c.release);
        EXPECT_EQ(EnvironmentAddress::isAccepted(QString::fromUtf8(c.address), true),
                  c.development);
    }
}

TEST(EnvironmentAddressTest, ARefusedVariableIsOneWarningAndReadsAsUnset) {
    constexpr char kVariable[] = "BREVAN_TEST_ADDRESS";
    qputenv(kVariable, "http://api.example.org");
    QStringList warnings;
    // Qt takes a plain function pointer as handler, so the lambda cannot capture; a static
    // variable is reachable without a capture.
    static QStringList *sink = nullptr;
    sink = &warnings;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                sink->append(text);
        });
    const QString first = EnvironmentAddress::value(kVariable, false);
    const QString second = EnvironmentAddress::value(kVariable, false);
    // Restored before the first assertion, since a failed ASSERT leaves the test and the handler
    // would go on writing through a pointer to a dead list.
    qInstallMessageHandler(previous);
    qunsetenv(kVariable);

    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    // Two reads, one warning: the second refusal is silent.
    ASSERT_EQ(warnings.size(), 1) << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(warnings.first().contains(QLatin1String(kVariable)));

    // The earlier refusal does not stick to the name; a new acceptable value is read.
    qputenv(kVariable, "https://api.example.org");
    EXPECT_EQ(EnvironmentAddress::value(kVariable, false),
              QStringLiteral("https://api.example.org"));
    qunsetenv(kVariable);
}

} // namespace
