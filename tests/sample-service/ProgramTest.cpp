/*
 * Runs the built service as a separate process, to test what a caller of the program sees: its
 * first output line, its answers over HTTP and its exit code. The port is read from that line and
 * then used for the requests.
 */
#include "HttpProbe.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>

namespace {

const QString kProgram = QStringLiteral(BREVAN_SAMPLE_SERVICE_PROGRAM);

TEST(SampleServiceProgram, PrintsItsPortFirstAndServesOnIt) {
    QProcess process;
    // Port 0 lets the system choose a free port, so the real number is known only from the output.
    process.start(kProgram, {QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(process.waitForStarted(5000));
    // Waiting for a whole line avoids reading half of the message.
    ASSERT_TRUE(testsupport::waitUntil([&] { return process.canReadLine(); }, 5000));
    const QString line = QString::fromUtf8(process.readLine()).trimmed();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^listening on ([0-9]+)$")).match(line);
    ASSERT_TRUE(match.hasMatch()) << line.toStdString();
    const int port = match.captured(1).toInt();
    EXPECT_GT(port, 0);

    HttpProbe probe;
    const ProbeResult result = probe.post(QStringLiteral("http://127.0.0.1:%1").arg(port),
                                          QStringLiteral("base/oss-api/info"), {});
    EXPECT_EQ(result.status, 200);
    // The default of -1 keeps a reply without errcode from passing.
    EXPECT_EQ(result.json()[u"errcode"].toInt(-1), 0);
    EXPECT_EQ(process.state(), QProcess::Running); // runs until killed

    // The map tiles are drawn with fonts, without a display.
    const ProbeResult tile = probe.get(QStringLiteral("http://127.0.0.1:%1").arg(port),
                                       QStringLiteral("map-service/tiles/12/3430/1673.png"));
    EXPECT_EQ(tile.status, 200);
    EXPECT_EQ(QImage::fromData(tile.body).size(), QSize(256, 256));

    // The program does not end by itself, so it is killed and waited for.
    process.kill();
    process.waitForFinished(5000);
}

TEST(SampleServiceProgram, RefusesABadPort) {
    QProcess process;
    // 70000 is above 65535, the highest port number.
    process.start(kProgram, {QStringLiteral("--port"), QStringLiteral("70000")});
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_NE(process.exitCode(), 0);
    // Standard output must stay empty, so a caller waiting for the port line is not misled.
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

} // namespace
