/*
 * Runs OutsidePage::address over a table of settings and environment values to check that
 * BREVAN_BASE_URL replaces the base of addresses on the build's own service and leaves other
 * addresses unchanged.
 */
#include "app/shell/OutsidePage.h"

#include "BuildSettings.h"

#include <gtest/gtest.h>

namespace {

// Restores BREVAN_BASE_URL as it was.
class OutsidePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // qgetenv gives an empty value both for an unset variable and for one set to nothing, so
        // the flag is needed to restore the right one.
        m_had = qEnvironmentVariableIsSet("BREVAN_BASE_URL");
        m_previous = qgetenv("BREVAN_BASE_URL");
    }
    void TearDown() override {
        if (m_had)
            qputenv("BREVAN_BASE_URL", m_previous);
        else
            qunsetenv("BREVAN_BASE_URL");
    }

private:
    bool m_had = false;
    QByteArray m_previous;
};

TEST_F(OutsidePageTest, APageOnTheBuildsOwnServiceMovesWithTheServiceAndOthersStay) {
    // Built from the configured base address, so the cases hold whatever service the build uses.
    const QByteArray onService = QByteArray(build::kBaseUrl) + "/pages/weather?lang=en";
    struct Case {
        const char *environment; // null: unset
        QByteArray setting;
        QString expected;
    };
    // An unset and an empty variable must behave alike: neither replaces the base address.
    const Case cases[] = {
        {"http://127.0.0.1:4321", onService,
         QStringLiteral("http://127.0.0.1:4321/pages/weather?lang=en")},
        {nullptr, onService, QString::fromUtf8(onService)},
        {"", onService, QString::fromUtf8(onService)},
        {"http://127.0.0.1:4321", "https://weather.example.org/shanghai",
         QStringLiteral("https://weather.example.org/shanghai")},
        // Only a whole base address counts: a longer host is not the service.
        {"http://127.0.0.1:4321", QByteArray(build::kBaseUrl) + "0/pages/chat",
         QString::fromUtf8(QByteArray(build::kBaseUrl) + "0/pages/chat")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting.constData());
        if (c.environment)
            qputenv("BREVAN_BASE_URL", c.environment);
        else
            qunsetenv("BREVAN_BASE_URL");
        EXPECT_EQ(OutsidePage::address(c.setting.constData()), c.expected);
    }
}

} // namespace
