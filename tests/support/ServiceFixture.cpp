/*
 * Surrounds each test with a local sample service and an environment variable that leads to it,
 * and lets tests script the service's answers and read back what it received.
 */
#include "support/ServiceFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace testsupport {

void ServiceTest::SetUp() {
    HomeTest::SetUp();
    // The flag tells an unset variable from an empty one, so TearDown can unset or rewrite it.
    // Both are saved before the assertion below, since gtest runs TearDown even when SetUp fails.
    m_hadBaseUrl = qEnvironmentVariableIsSet("BREVAN_BASE_URL");
    m_previousBaseUrl = qgetenv("BREVAN_BASE_URL");
    // Screens are checked against the content's dates as written, whatever the day.
    service.setContentDay(sample::Content::kWrittenFor);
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

QStringList ServiceTest::sent(const QString &path, const QString &field) const {
    QStringList values;
    for (const sample::RecordedRequest &request : service.requests(path))
        values << request.field(field);
    return values;
}

void ServiceTest::failPath(const QString &path, const QString &errmsg, const QJsonValue &data) {
    // The failure lives in the body's errcode; answer still sends it with HTTP status 200.
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("errcode"), 1},
                                  {QStringLiteral("errmsg"), errmsg},
                                  {QStringLiteral("data"), data}})
            .toJson(QJsonDocument::Compact);
    service.setOverride(path, answer(body));
}

sample::SampleService::Override answer(const QByteArray &body, int delayMs) {
    // Body and delay are captured by value, as the service calls this after answer has returned.
    return [body, delayMs](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(
            sample::Answer{200, body, "application/json", delayMs});
    };
}

} // namespace testsupport
