// bench_interaction: taps in the app against a bare Qt reference, on offscreen and on xcb (an
// Xvfb server of its own when Xvfb is installed). Serves the sample content in this process;
// a first app run per platform records which requests each tap sent and which page each web tap
// opened, which the reference then sends and opens. Then RUNS rounds (5 by default), app and
// reference alternated (each in a fresh process, the app with a fresh data folder), and prints
// the medians of each tap's first frame and content ready, and what the first web page added to
// each process's memory and threads.
//   build/bench/bench_interaction [offscreen|xcb ...]
#include "Interaction.h"
#include "SampleService.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

using namespace interaction;

namespace {

// What one process reported on its standard output, plus the requests the service received
// meanwhile. A step that failed is absent from the maps, not stored as zero.
struct Run {
    QMap<QString, QPair<double, double>> taps; // step: first frame, content ready
    QMap<QString, QString> urls;
    // Nine numbers when complete: RSS, RssAnon and threads at home, then the same three with the
    // libraries loaded, then with the first web page shown.
    QList<long> memory;
    QMap<QString, QList<sample::RecordedRequest>> requests;
    QStringList errors;
};

// Takes a copy, as it sorts. {9, 1, 4} gives 4 and {1, 2, 4, 8} gives 3. An empty list gives -1,
// which ms() and ratio() print as a dash.
double median(QList<double> values) {
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs one program at a time. Requests are assigned to a step by their position in the service's
// list, so two programs running together would mix theirs.
class Driver {
public:
    Driver(sample::SampleService &service, QString binDir)
        : m_service(service)
        , m_binDir(std::move(binDir)) {}

    Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env) {
        Run result;
        // Declared before the process, so it is destroyed after it: the folder is removed only
        // once the process object is gone.
        QTemporaryDir home;
        QProcess process;
        QProcessEnvironment environment = env;
        environment.insert(QStringLiteral("BREVAN_HOME"), home.path());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.setStandardErrorFile(QProcess::nullDevice());
        QString step;
        qsizetype firstRequest = 0;
        QByteArray pending;
        // Parses the lines the programs write with say(). Output comes in pieces that can end in
        // the middle of a line, so the remainder waits in pending: "tap map 12" followed by ".5
        // 40\n" is read as one line.
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [&] {
            pending += process.readAllStandardOutput();
            qsizetype end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QString line = QString::fromUtf8(pending.left(end));
                pending.remove(0, end + 1);
                const QStringList parts = line.split(u' ');
                if (parts.value(0) == u"step") {
                    step = parts.value(1);
                    // Remembers how many requests the service has had so far. If it is 40 here and
                    // 46 at "step-end", the step owns the last six.
                    firstRequest = m_service.requests().size();
                } else if (parts.value(0) == u"step-end") {
                    // A step whose target was not found writes neither "step" nor "step-end", so
                    // it gets no entry here and none in the plan.
                    result.requests.insert(step, m_service.requests().mid(firstRequest));
                } else if (parts.value(0) == u"tap" && parts.size() == 4) {
                    result.taps.insert(parts[1], {parts[2].toDouble(), parts[3].toDouble()});
                } else if (parts.value(0) == u"url") {
                    result.urls.insert(parts.value(1), parts.value(2));
                } else if (parts.value(0) == u"memory") {
                    for (qsizetype i = 1; i < parts.size(); ++i)
                        result.memory.append(parts[i].toLong());
                } else if (parts.value(0) == u"error") {
                    result.errors.append(line);
                }
            }
        });
        process.start(m_binDir + u'/' + program, arguments);
        if (!process.waitForStarted()) {
            result.errors.append(QStringLiteral("cannot start ") + program);
            return result;
        }
        // Waits by processing events rather than blocking in waitForFinished, so that the handler
        // above gets each line while the program runs. The limit is three minutes for the whole
        // run.
        waitUntil([&process] { return process.state() == QProcess::NotRunning; }, 180000);
        if (process.state() != QProcess::NotRunning) {
            // What was parsed before the timeout stays in the result, so the steps that finished
            // still count.
            process.kill();
            process.waitForFinished();
            result.errors.append(program + QStringLiteral(" timed out"));
        }
        return result;
    }

private:
    sample::SampleService &m_service;
    QString m_binDir;
};

// Turns a recording into the file the reference reads: one object per step, with its requests in
// the order received and, for a web tap, the page's address.
QJsonObject planOf(const Run &recorded) {
    QJsonObject plan;
    for (auto it = recorded.requests.begin(); it != recorded.requests.end(); ++it) {
        QJsonArray requests;
        for (const sample::RecordedRequest &request : it.value()) {
            requests.append(QJsonObject{
                {QStringLiteral("method"), QString::fromLatin1(request.method)},
                {QStringLiteral("path"), request.path},
                {QStringLiteral("query"), request.query},
                {QStringLiteral("body"), QString::fromUtf8(request.body)},
                {QStringLiteral("type"),
                 QString::fromLatin1(request.headers.value("content-type"))},
            });
        }
        QJsonObject step{{QStringLiteral("requests"), requests}};
        if (recorded.urls.contains(it.key()))
            step.insert(QStringLiteral("url"), recorded.urls.value(it.key()));
        plan.insert(it.key(), step);
    }
    return plan;
}

// Answers the display name, such as ":140", or an empty string when no server came up. The caller
// owns the process and must keep it alive as long as programs use the display.
QString startXvfb(QProcess &xvfb) {
    for (int display = 140; display < 240; ++display) {
        // A socket or a lock file means the number is taken, perhaps by a server that ended
        // without tidying up. Such numbers are passed over.
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)) ||
            QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
            continue;
        xvfb.start(QStringLiteral("Xvfb"),
                   {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // If the program itself cannot be started, another display number would not help, so the
        // search ends.
        if (!xvfb.waitForStarted())
            return {};
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
        // The socket shows that the server accepts clients. The state is checked as well, because
        // the socket could belong to another server that took the number first, in which case this
        // one exits and the next number is tried.
        if (waitUntil([&] { return QFile::exists(socket) || xvfb.state() != QProcess::Running; },
                      10000) &&
            xvfb.state() == QProcess::Running)
            return QStringLiteral(":%1").arg(display);
        xvfb.waitForFinished(1000);
    }
    return {};
}

QString ms(double value) {
    return value < 0 ? QStringLiteral("-") : QString::number(value, 'f', 1);
}

// The app's time over the reference's: 30 and 12 give "2.50x". A missing median on either side, or
// a zero to divide by, gives a dash.
QString ratio(double app, double bare) {
    return app < 0 || bare <= 0 ? QStringLiteral("-") : QString::number(app / bare, 'f', 2) + u'x';
}

void report(const QString &platform, const QList<Run> &apps, const QList<Run> &bares) {
    say(QStringLiteral("\n%1, medians of %2 runs each (ms from the tap's release)")
            .arg(platform)
            .arg(apps.size()));
    say(QStringLiteral("| tap | first frame app / bare | content ready app / bare |"));
    say(QStringLiteral("|---|---|---|"));
    for (const QString &step : kSteps) {
        QList<double> appFirst, bareFirst, appReady, bareReady;
        for (const Run &run : apps) {
            // A step without a result in one run only makes that step's sample smaller. The run's
            // other steps still count.
            if (run.taps.contains(step)) {
                appFirst.append(run.taps[step].first);
                appReady.append(run.taps[step].second);
            }
        }
        for (const Run &run : bares) {
            if (run.taps.contains(step)) {
                bareFirst.append(run.taps[step].first);
                bareReady.append(run.taps[step].second);
            }
        }
        // The four medians are taken separately, so the ratio is one of medians, not a median of
        // per-round ratios, and the two times in a row may come from different runs.
        const double af = median(appFirst), bf = median(bareFirst);
        const double ar = median(appReady), br = median(bareReady);
        say(QStringLiteral("| %1 | %2 / %3 = %4 | %5 / %6 = %7 |")
                .arg(step, ms(af), ms(bf), ratio(af, bf), ms(ar), ms(br), ratio(ar, br)));
    }
    // RSS, RssAnon and threads the first web page added, from the home screen and from the web
    // engine's libraries loaded (the bare program has them from its start).
    auto added = [](const QList<Run> &runs, int from, int field) {
        QList<double> values;
        for (const Run &run : runs) {
            // A run that ended before its first web page has no memory line and is left out.
            // Otherwise index 6 starts the page's three figures and from * 3 the base's: threads
            // since the libraries were loaded are memory[8] - memory[5].
            if (run.memory.size() == 9)
                values.append(run.memory[6 + field] - run.memory[from * 3 + field]);
        }
        return median(values);
    };
    const char *names[] = {"RSS (MB)", "RssAnon (MB)", "threads"};
    for (int from = 0; from < 2; ++from) {
        for (int field = 0; field < 3; ++field) {
            // The kernel reports memory in kB, so the first two fields are divided to give MB.
            // Threads are a plain count.
            const double divisor = field < 2 ? 1024.0 : 1.0;
            const double app = added(apps, from, field) / divisor;
            const double bare = added(bares, from, field) / divisor;
            say(QStringLiteral("| first web page adds %1, from %2 | %3 / %4 = %5 | |")
                    .arg(QLatin1String(names[field]),
                         from == 0 ? QStringLiteral("home") : QStringLiteral("libraries loaded"),
                         QString::number(app, 'f', 1), QString::number(bare, 'f', 1),
                         ratio(app, bare)));
        }
    }
    for (const QList<Run> *runs : {&apps, &bares}) {
        for (const Run &run : *runs) {
            for (const QString &error : run.errors)
                say(QStringLiteral("  (") + error + u')');
        }
    }
}

} // namespace

int main(int argc, char *argv[]) {
    // For this process's own application object. The programs it starts get their platform set in
    // the loop below.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the sample service draws its map tiles with fonts
    QStringList platforms = app.arguments().mid(1);
    if (platforms.isEmpty())
        platforms = {QStringLiteral("offscreen"), QStringLiteral("xcb")};
    // An unset or unreadable RUNS reads as 0 and becomes 5. A negative one is raised to 1, so the
    // medians have at least one round behind them.
    const int runs = qMax(1, qEnvironmentVariableIntValue("RUNS") ?: 5);

    sample::SampleService service;
    const quint16 port = service.listen(0);
    if (!port) {
        say(QStringLiteral("the sample service did not start"));
        return 1;
    }
    // The app and reference programs are looked for in the folder this one was started from.
    const QString binDir = QCoreApplication::applicationDirPath();
    const QString base = service.baseUrl();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BREVAN_BASE_URL"), base);
    env.insert(QStringLiteral("BREVAN_MAP_SERVICE_URL"), base + QStringLiteral("/map-service"));
    // The names in braces are passed on as they stand. Only the base address is filled in here.
    env.insert(QStringLiteral("BREVAN_MAP_TILE_URL"),
               base + QStringLiteral("/map-service/tiles/{z}/{x}/{y}{r}.png?lang={lang}"));
    env.insert(QStringLiteral("BREVAN_NMEA_FILE"),
               QStringLiteral(BREVAN_SOURCE_DIR "/tools/sample-service/content/host-city.nmea"));

    Driver driver(service, binDir);
    // Holds the plan files, which the reference reads afresh in each of its runs, so it must last
    // until the platforms are done.
    QTemporaryDir work;
    for (const QString &platform : platforms) {
        QProcessEnvironment platformEnv = env;
        platformEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        // One server per platform turn, declared inside the loop so that it outlives every run of
        // that turn.
        QProcess xvfb;
        if (platform == u"xcb") {
            if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
                say(QStringLiteral("xcb skipped: no Xvfb"));
                continue;
            }
            const QString display = startXvfb(xvfb);
            if (display.isEmpty()) {
                say(QStringLiteral("xcb skipped: Xvfb did not start"));
                continue;
            }
            platformEnv.insert(QStringLiteral("DISPLAY"), display);
        }
        // This run only records, and its times are not among the medians. Errors in it are printed
        // but do not stop the rounds.
        const Run recorded = driver.run(QStringLiteral("bench_interaction_app"), {}, platformEnv);
        for (const QString &error : recorded.errors)
            say(QStringLiteral("recording: ") + error);
        const QString planPath = work.filePath(platform + QStringLiteral(".json"));
        QFile planFile(planPath);
        if (!planFile.open(QIODevice::WriteOnly))
            return 1;
        planFile.write(QJsonDocument(planOf(recorded)).toJson());
        // Closed before the first round so that buffered text reaches the disk before another
        // process opens the file.
        planFile.close();
        QList<Run> apps, bares;
        for (int round = 0; round < runs; ++round) {
            const bool appFirst = round % 2 == 0;
            for (int turn = 0; turn < 2; ++turn) {
                // Round 0 runs app then reference, round 1 reference then app, and so on. Each
                // round has one run of both, and neither always goes first, so a drift in the
                // machine's speed does not fall on one side alone.
                if ((turn == 0) == appFirst)
                    apps.append(
                        driver.run(QStringLiteral("bench_interaction_app"), {}, platformEnv));
                else
                    bares.append(driver.run(QStringLiteral("bench_interaction_bare"), {planPath},
                                            platformEnv));
            }
        }
        report(platform, apps, bares);
        if (xvfb.state() == QProcess::Running) {
            xvfb.terminate();
            xvfb.waitForFinished(3000);
        }
    }
    return 0;
}
