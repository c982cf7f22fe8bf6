/*
 * Runs the built application as a child process with its startup trace switched on, then reads the
 * trace from its standard error. The service the child talks to lives in the test process, so the
 * test has to keep its own event loop turning until the child quits. The recorded requests then
 * show what the home screen asked for.
 */
#include "support/ServiceFixture.h"

#include <QProcess>
#include <QRegularExpression>

using testsupport::waitUntil;

namespace {

// Bounds the wait for a child that doesn't quit.
constexpr int kLaunchTimeoutMs = 60000;

class StartupTraceTest : public testsupport::ServiceTest {};

} // namespace

// The real program, with the trace in its quitting form, against the in-process service.
TEST_F(StartupTraceTest, WritesFirstFrameThenHomeFilledAndQuits) {
    QProcess app;
    // Starts from the test's own environment, so the child keeps what it needs to run, and then
    // overrides single entries.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BREVAN_TRACE_STARTUP"), QStringLiteral("exit"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("BREVAN_BASE_URL"), baseUrl());
    environment.insert(QStringLiteral("BREVAN_HOME"), home.path());
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(BREVAN_APP_PATH), {});
    ASSERT_TRUE(app.waitForStarted());
    // The service answers from this process's event loop, so wait by pumping it.
    const bool finished =
        waitUntil([&] { return app.state() == QProcess::NotRunning; }, kLaunchTimeoutMs);
    if (!finished) {
        // A hung child is ended before the ASSERT below leaves the test.
        app.kill();
        app.waitForFinished();
    }
    ASSERT_TRUE(finished) << "the app did not quit after the home screen was filled";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);

    const QString output = QString::fromUtf8(app.readAllStandardError());
    // Picks whole trace lines out of other output: "brevan-startup first-frame 412 ms" gives
    // first-frame and 412.
    const QRegularExpression line(QStringLiteral("^brevan-startup (\\S+) (\\d+) ms$"),
                                  QRegularExpression::MultilineOption);
    QStringList events;
    QList<qint64> times;
    for (auto it = line.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        events << match.captured(1);
        times << match.captured(2).toLongLong();
    }
    // Both lists grow together, so two events also guarantee the two times read below.
    ASSERT_EQ(events, (QStringList{"first-frame", "home-filled"})) << output.toStdString();
    EXPECT_GT(times.at(0), 0);
    EXPECT_LE(times.at(0), times.at(1));

    // Every one of the five home requests reached the service before the app quit.
    for (const char *path :
         {"banner/banner-api/index", "information/information-category-api/index",
          "information/information-api/guess-like"})
        EXPECT_FALSE(service.requests(QString::fromLatin1(path)).isEmpty()) << path;
    // These three requests share one path and differ by seat_id. They may arrive in either order,
    // so membership is checked.
    QStringList seats;
    for (const auto &request :
         service.requests(QStringLiteral("information/information-category-api/index")))
        seats << request.field(QStringLiteral("seat_id"));
    for (const char *seat : {"1", "2", "3"})
        EXPECT_TRUE(seats.contains(QLatin1String(seat))) << "category grid, services, special zone";
}
