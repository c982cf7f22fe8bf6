#pragma once

#include "support/TestSupport.h"

#include "SampleService.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QStringList>

namespace testsupport {

// Runs the sample service in the test process on 127.0.0.1:0 and points BREVAN_BASE_URL at
// it for the test; the previous value is restored after.
class ServiceTest : public HomeTest {
protected:
    void SetUp() override;
    void TearDown() override;
    QString baseUrl() const { return service.baseUrl(); }
    // The value of `field` in each request of `path` so far (null where it was left out).
    QStringList sent(const QString &path, const QString &field) const;
    // Makes the service answer `path` with a failure carrying `errmsg` and `data`.
    void failPath(const QString &path, const QString &errmsg, const QJsonValue &data = QJsonArray());

    sample::SampleService service;

private:
    QByteArray m_previousBaseUrl;
    bool m_hadBaseUrl = false;
};

// An override that answers every request with this JSON body, after `delayMs`.
sample::SampleService::Override answer(const QByteArray &body, int delayMs = 0);

} // namespace testsupport
