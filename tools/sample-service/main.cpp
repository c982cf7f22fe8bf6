#include "SampleService.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

// brevan-sample-service --port N: serves the sample content on 127.0.0.1:N until killed;
// --port 0 picks a free port. The first line of stdout is "listening on <port>".
int main(int argc, char *argv[]) {
    // The map tiles are drawn with fonts, which need a GUI application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brevan-sample-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Brevan's local sample service"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1 (0 picks a free one)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption contentOption(
        QStringLiteral("content"), QStringLiteral("Folder of the sample content."),
        QStringLiteral("DIR"), QStringLiteral(BREVAN_SAMPLE_CONTENT_DIR));
    parser.addOption(portOption);
    parser.addOption(contentOption);
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        QTextStream(stderr) << "invalid port: " << parser.value(portOption) << '\n';
        return 2;
    }

    sample::SampleService service(parser.value(contentOption));
    const quint16 listening = service.listen(static_cast<quint16>(port));
    if (listening == 0) {
        QTextStream(stderr) << "cannot listen on port " << port << '\n';
        return 1;
    }
    QTextStream out(stdout);
    out << "listening on " << listening << '\n';
    out.flush();
    return app.exec();
}
