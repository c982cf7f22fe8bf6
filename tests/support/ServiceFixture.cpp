#include "support/ServiceFixture.h"

namespace testsupport {

void ServiceTest::SetUp() {
    HomeTest::SetUp();
    m_hadBaseUrl = qEnvironmentVariableIsSet("BREVAN_BASE_URL");
    m_previousBaseUrl = qgetenv("BREVAN_BASE_URL");
    ASSERT_NE(service.listen(), 0) << "the sample service cannot listen";
    qputenv("BREVAN_BASE_URL", baseUrl().toUtf8());
}

void ServiceTest::TearDown() {
    if (m_hadBaseUrl)
        qputenv("BREVAN_BASE_URL", m_previousBaseUrl);
    else
        qunsetenv("BREVAN_BASE_URL");
    HomeTest::TearDown();
}

} // namespace testsupport
