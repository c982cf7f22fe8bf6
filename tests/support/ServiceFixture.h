#pragma once

#include "support/TestSupport.h"

#include "SampleService.h"

namespace testsupport {

// Runs the sample service in the test process on 127.0.0.1:0 and points BREVAN_BASE_URL at
// it for the test; the previous value is restored after.
class ServiceTest : public HomeTest {
protected:
    void SetUp() override;
    void TearDown() override;
    QString baseUrl() const { return service.baseUrl(); }

    sample::SampleService service;

private:
    QByteArray m_previousBaseUrl;
    bool m_hadBaseUrl = false;
};

} // namespace testsupport
