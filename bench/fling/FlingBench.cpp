// Flings the home list and the special zone as a finger does (a short drag, let go at speed, the
// list decelerating, then a fling back) and reports, for the frames the window draws meanwhile,
// the time each paint takes and the main thread's CPU time per frame. The whole app runs against
// the sample service (its own process); pictures are loaded by a first pass before measuring.
#include "AppComposition.h"
#include "app/shell/AppDelegate.h"
#include "home/HomeMainView.h"
#include "home/HomeSpecialController.h"
#include "home/HomeViewController.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/web/WebEngine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kRounds = 40;         // flings measured per list, half of them back up
constexpr qreal kFlingSpeed = 2500; // points per second as the finger lets go
constexpr int kDragSteps = 4;       // moves of the finger before it lets go, a frame apart
constexpr qreal kDragStep = 30;     // points per move

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void pump(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs = 20000) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        pump(10);
    }
    return true;
}

// Times every frame of the window: each update request (layout, paint, flush) is handled here.
class FrameClock : public QObject {
public:
    explicit FrameClock(QWidget *window)
        : m_window(window) {
        window->installEventFilter(this);
    }
    bool recording = false;
    std::vector<double> paintMs;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != m_window || event->type() != QEvent::UpdateRequest || m_inside)
            return false;
        m_inside = true;
        QElapsedTimer timer;
        timer.start();
        static_cast<QObject *>(m_window)->event(event);
        if (recording)
            paintMs.push_back(timer.nsecsElapsed() / 1e6);
        m_inside = false;
        return true;
    }

private:
    QWidget *m_window;
    bool m_inside = false;
};

struct Figures {
    int frames = 0;
    double median = 0, p95 = 0, cpuPerFrame = 0;
};

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// One fling: the finger drags a few frames, lets go at speed, the list decelerates.
void flingOnce(ui::TableView *table, bool down) {
    const qreal sign = down ? -1 : 1; // a finger moving up scrolls the list down
    QPointF finger(table->width() / 2.0, table->height() / 2.0);
    table->beginDragging(finger);
    for (int i = 0; i < kDragSteps; ++i) {
        finger.ry() += sign * kDragStep;
        table->dragTo(finger);
        pump(16);
    }
    table->endDragging(QPointF(0, sign * kFlingSpeed));
    waitUntil([&] { return !table->isDecelerating(); });
    pump(16);
}

Figures fling(FrameClock &clock, ui::TableView *table, int rounds) {
    clock.paintMs.clear();
    clock.recording = true;
    const double cpuStart = threadCpuMs();
    bool down = true;
    for (int i = 0; i < rounds; ++i) {
        const qreal y = table->contentOffset().y();
        if (y >= table->maximumContentOffset().y() - 1)
            down = false;
        else if (y <= 1)
            down = true;
        flingOnce(table, down);
    }
    const double cpu = threadCpuMs() - cpuStart;
    clock.recording = false;
    Figures f;
    f.frames = int(clock.paintMs.size());
    f.median = percentile(clock.paintMs, 0.5);
    f.p95 = percentile(clock.paintMs, 0.95);
    f.cpuPerFrame = f.frames ? cpu / f.frames : 0;
    return f;
}

// Down to the end and back up, so every row has shown and asked for its picture.
void loadEveryRow(ui::TableView *table) {
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 30; ++i) {
            const qreal y = table->contentOffset().y();
            if (pass == 0 && y >= table->maximumContentOffset().y() - 1)
                break;
            if (pass == 1 && y <= 1)
                break;
            flingOnce(table, pass == 0);
        }
        pump(1500);
    }
}

void print(const char *list, const Figures &f) {
    std::printf("%-13s frames %5d   paint median %5.2f ms   p95 %5.2f ms   main-thread CPU "
                "%5.2f ms per frame\n",
                list, f.frames, f.median, f.p95, f.cpuPerFrame);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("BREVAN_HOME", home.path().toUtf8());
    ui::WebEngine::prepareApplication();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("brevan.*=false\nqt.*=false"));

    QProcess service;
    service.start(QStringLiteral(BREVAN_SAMPLE_SERVICE),
                  {QStringLiteral("--port"), QStringLiteral("0")});
    if (!service.waitForStarted() || !service.waitForReadyRead(10000)) {
        std::fprintf(stderr, "the sample service did not start\n");
        return 1;
    }
    const QByteArray line = service.readLine().trimmed();
    if (!line.startsWith("listening on ")) {
        std::fprintf(stderr, "the sample service said: %s\n", line.constData());
        return 1;
    }
    qputenv("BREVAN_BASE_URL", "http://127.0.0.1:" + line.mid(13));

    composeApp();
    AppDelegate delegate;
    delegate.didFinishLaunchingWithOptions();
    ui::Window *window = delegate.window();
    HomeViewController *homeScreen = nullptr;
    if (!waitUntil([&] {
            homeScreen = window->findChild<HomeViewController *>();
            return homeScreen && homeScreen->mainView() &&
                   homeScreen->mainView()->tableView()->maximumContentOffset().y() > 1000;
        })) {
        std::fprintf(stderr, "the home screen did not fill\n");
        return 1;
    }
    FrameClock clock(window);
    std::printf("platform %s, %d flings a list at %.0f points/s\n",
                qPrintable(QGuiApplication::platformName()), kRounds, kFlingSpeed);

    ui::TableView *homeTable = homeScreen->mainView()->tableView();
    loadEveryRow(homeTable);
    print("home", fling(clock, homeTable, kRounds));

    auto *zone = new HomeSpecialController;
    homeScreen->navigationController()->pushViewController(zone, false);
    if (!waitUntil([&] { return !zone->listData().isEmpty(); })) {
        std::fprintf(stderr, "the special zone did not fill\n");
        return 1;
    }
    pump(500);
    loadEveryRow(zone->tableView());
    print("special zone", fling(clock, zone->tableView(), kRounds));
    std::printf("goals: paint p95 home <= 2 ms, special zone <= 3 ms; CPU <= 1 ms per frame\n");

    service.terminate();
    service.waitForFinished();
    return 0;
}
