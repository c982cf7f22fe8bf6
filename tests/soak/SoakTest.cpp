#include "Monkey.h"
#include "ObjectCensus.h"
#include "SoakWatch.h"

#include "app/shell/AppDelegate.h"
#include "app/shell/AppRegistry.h"
#include "kit/net/QZNetworkConfig.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/core/Animator.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/overlays/PopupView.h"
#include "platform/ui/pickers/PhotoPicker.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/TabBar.h"
#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/web/WebEngine.h"
#include "support/UiAppScreenTest.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <array>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer by a macro and Clang through __has_feature; both lead to
// this one name, which selects the crash hook and drops the memory check. The second test is
// nested because a preprocessor without __has_feature could not parse it in a joint condition.
#define BREVAN_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BREVAN_SOAK_ASAN 1
#endif
#endif
#ifdef BREVAN_SOAK_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

using namespace testsupport;

namespace {

// The soak's own request time-out, shorter than the app's so that late answers cost seconds.
constexpr double kTimeoutSeconds = 2.0;
constexpr int kLateMs = 3000; // a late answer: past the time-out
// Works out to 2000 + 2000 = 4000 ms. It follows kTimeoutSeconds, so a longer time-out moves the
// limit along.
constexpr int kSpinnerLimitMs = int(kTimeoutSeconds * 1000) + 2000; // time-out plus 2 s
constexpr int kResponsiveMs = 1000; // a back or tab tap changes the top screen within this
constexpr int kProbeEvery = 25;
constexpr int kFilesEvery = 10;
constexpr int kKeptActions = 50;
// Caps the warm-up, which is a fifth of the run: 500 events give 100, and from 20000 events on it
// stays at 4000.
constexpr int kWarmUpMax = 4000;
constexpr int kReadPauseMs = 1500;

struct Settings {
    quint32 seed = 1;
    int events = 500;
    double faultRate = 0.2;
    bool spinnersFail = true; // "report" only prints stuck spinners
    qint64 rssLimitBytes = 10 * 1024 * 1024;
    bool web = true;
    QString log;
    int minutes = 0; // above 0: the run stops after this long, with the events it made

    // Numbers with a default other than zero are parsed only when their variable is set, since
    // parsing an unset one would give 0 and wipe out the default.
    static Settings fromEnvironment() {
        Settings s;
        if (qEnvironmentVariableIsSet("BREVAN_SOAK_SEED"))
            s.seed = qEnvironmentVariable("BREVAN_SOAK_SEED").toUInt();
        if (qEnvironmentVariableIsSet("BREVAN_SOAK_EVENTS"))
            s.events = qEnvironmentVariableIntValue("BREVAN_SOAK_EVENTS");
        if (qEnvironmentVariableIsSet("BREVAN_SOAK_FAULT_RATE"))
            s.faultRate = qEnvironmentVariable("BREVAN_SOAK_FAULT_RATE").toDouble();
        // Only the exact word "report" relaxes this; anything else, or nothing, lets stuck
        // spinners fail the run.
        s.spinnersFail = qEnvironmentVariable("BREVAN_SOAK_STUCK_SPINNERS") != u"report";
        // Megabytes to bytes: 10 becomes 10485760, the default. The cast comes before the shift,
        // so values of 2048 and more do not overflow an int.
        if (qEnvironmentVariableIsSet("BREVAN_SOAK_RSS_MB"))
            s.rssLimitBytes = qint64(qEnvironmentVariableIntValue("BREVAN_SOAK_RSS_MB")) << 20;
        s.web = qEnvironmentVariable("BREVAN_SOAK_NO_WEB") != u"1";
        // Unset gives 0, which means no time limit.
        s.minutes = qEnvironmentVariableIntValue("BREVAN_SOAK_MINUTES");
        s.log = qEnvironmentVariable("BREVAN_SOAK_LOG");
        if (s.log.isEmpty()) {
            // The log goes to the artifacts directory or, failing that, the temporary one, which
            // is created if needed. The name carries the seed, so another run with the same seed
            // and directory replaces it.
            const QString dir = qEnvironmentVariable("BREVAN_TEST_ARTIFACTS", QDir::tempPath());
            QDir().mkpath(dir);
            s.log = dir + QStringLiteral("/soak-%1.log").arg(s.seed);
        }
        return s;
    }
};

// The last actions, kept where a crash handler can still write them out.
struct ActionRing {
    static constexpr int kLine = 240;
    // Fixed storage inside the object: printing it after a crash needs no heap, which may be
    // damaged by then.
    std::array<std::array<char, kLine>, kKeptActions> lines{};
    int next = 0;
    int count = 0;
    char header[96] = {};

    // Cuts the line to 238 bytes, so that with the line break and the closing zero it fills at
    // most the 240 of its slot. The text is converted here, at a calm moment, so that dump() has
    // only bytes to write.
    void add(const QString &line) {
        const QByteArray bytes = line.toUtf8().left(kLine - 2) + '\n';
        std::memcpy(lines[next].data(), bytes.constData(), size_t(bytes.size()));
        lines[next][size_t(bytes.size())] = '\0';
        next = (next + 1) % kKeptActions;
        count = qMin(count + 1, kKeptActions);
    }
    // Oldest first. With a full ring and next at 3, the first index is (3 - 50 + 0 + 50) % 50 = 3,
    // the slot to be overwritten next; with two lines so far it is (2 - 2 + 0 + 50) % 50 = 0.
    // Adding kKeptActions keeps the dividend from going negative.
    QStringList last() const {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << QString::fromUtf8(lines[(next - count + i + kKeptActions) % kKeptActions].data())
                       .trimmed();
        return out;
    }
    // Only write(2): safe in a signal handler.
    void dump() const {
        ::write(2, header, std::strlen(header));
        // The same order as last(), but on the raw bytes, without building any Qt object.
        for (int i = 0; i < count; ++i) {
            const char *line = lines[(next - count + i + kKeptActions) % kKeptActions].data();
            ::write(2, line, std::strlen(line));
        }
    }
};

// Global because neither a signal handler nor the sanitizer's callback can be handed an object.
ActionRing g_ring;

void onCrash(int signal) {
    g_ring.dump();
    // Offsets into the program; addr2line -e <program> <offset> names them.
    void *frames[64];
    // This variant writes straight to the descriptor, where backtrace_symbols would allocate its
    // result.
    backtrace_symbols_fd(frames, backtrace(frames, 64), 2);
    // With the default action restored, raising the signal again ends the process by its original
    // cause, so the exit status and any core dump show it. Without the reset the signal would lead
    // back here.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installCrashReport() {
#ifdef BREVAN_SOAK_ASAN
    // The sanitizer handles crashes itself and prints its own report; hooking into its end adds
    // the actions and leaves that report in place.
    __sanitizer_set_death_callback([] { g_ring.dump(); });
#else
    // SIGABRT is in the list because abort(), and with it a fatal Qt message or a failed assert,
    // ends that way.
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, onCrash);
#endif
}

// The fixture around the app: its hooks prepare and restore process-wide state, and its helpers
// bring the app to rest and test whether the current screen can be left.
class SoakTest : public AppScreenTest {
protected:
    SoakTest()
        : settings(Settings::fromEnvironment()) {
        // An odd seed starts in English, an even one in Chinese, so a replay with the same seed
        // begins in the same language.
        language = settings.seed % 2 ? QStringLiteral("en") : QStringLiteral("zh-Hans");
        soak::ObjectCensus::install();
    }

    void beforeLaunch() override {
        ui::WebEngine::setOffTheRecord(true);
        if (!settings.web)
            ui::WebEngine::setDisabled(true);
        // Nothing leaves the machine: outside addresses, the dialler and the photo library answer
        // with their stand-ins.
        platform::UrlOpener::setTestOutcome(true);
        // Answers at once, within the call, with one plain picture of 320 by 240, whatever the
        // first argument says.
        ui::PhotoPicker::setResponder([](int, const ui::PhotoPicker::Done &done) {
            QImage picture(320, 240, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            done({picture});
        });
        // Has to stay below kLateMs: an answer held back for 3000 ms then arrives after the 2 s
        // time-out, which is the case being tried.
        QZNetworkConfig::sharedConfig().timeoutSeconds = kTimeoutSeconds;
        // The injector takes the same seed as the monkey, so one number sets up both the actions
        // and the faults.
        service.setFaults(
            std::make_unique<sample::FaultInjector>(settings.seed, settings.faultRate, kLateMs));
    }
    void afterQuit() override {
        platform::UrlOpener::setTestOutcome(std::nullopt);
        ui::PhotoPicker::setResponder({});
    }

    // The web engine loads with the first page and stays: the warm-up opens one, so that its
    // memory counts before the measure starts.
    void openAWebPage() {
        // Returns void because the ASSERT macros leave the function by a plain return. Each cast
        // is checked before use, as the page can be pushed only onto the selected tab's navigation
        // stack.
        auto *tabs = qobject_cast<ui::TabBarController *>(window()->rootViewController());
        ASSERT_TRUE(tabs);
        auto *nav = qobject_cast<ui::NavigationController *>(tabs->selectedViewController());
        ASSERT_TRUE(nav);
        nav->pushViewController(
            AppRegistry::shared().webPage(baseUrl() + QStringLiteral("/pages/zh/info/1.html"),
                                          QStringLiteral("warm-up")),
            false);
        // Starting the engine may take long, hence 15 s. The page is popped afterwards so that the
        // monkey begins on the tab's root screen.
        ASSERT_TRUE(waitUntil([] { return ui::WebEngine::isStarted(); }, 15000));
        nav->popToRootViewController(false);
        waitForAnimations();
    }

    // Waits for no spinner, animation or transition, as long as a spinner may rightly stay.
    bool calm(soak::SoakWatch &watch) {
        // Gives up after 4000 + 1000 = 5000 ms, longer than a spinner may rightly stay. The
        // callers go on whatever the result; probe() finds out for itself whether the screen never
        // settled.
        return waitUntil(
            [&] {
                return !watch.spinnerShown() && ui::Animator::runningCount() == 0 &&
                       !window()->isTransitioning();
            },
            kSpinnerLimitMs + 1000);
    }

    // Memory is read in one state, the app as rebuilt after a language change, so that what the
    // monkey left open (a web page alone holds several MB) does not count; the pause lets the app
    // hand back what the closed screens held.
    void settleToRead(soak::SoakWatch &watch) {
        // The first wait keeps the rebuild out of a running transition, and the second lets the
        // new screens finish loading. Pending releases are run last, after the pause, so that the
        // reading does not include objects merely waiting for deletion.
        calm(watch);
        if (AppDelegate *app = AppDelegate::shared())
            app->reloadApp();
        calm(watch);
        pump(kReadPauseMs);
        releasePending();
    }

    // A back tap, an alert's button or a tab tap must change what the user sees within 1 s.
    QString probe(soak::SoakWatch &watch, QString *did) {
        // Returns an empty string when the screen reacted and otherwise says what is stuck; *did
        // is filled in only if something was tried. The ways out are tested from the topmost layer
        // down (alert, popup, back control, edge swipe, tab), and the first that applies decides
        // the result, since what lies under a cover cannot be judged.
        calm(watch);
        ui::Window *w = window();
        // Held weakly: a successful tap often destroys the screen, which then counts as having
        // left it. Its description is taken now for the same reason.
        QPointer<ui::ViewController> top = soak::topScreen(w);
        const QString before = soak::describeScreen(top);
        auto hittable = [w](QWidget *v) { return soak::isHittable(w, v); };
        auto tapCentre = [w](QWidget *v) { tapAt(w, v->mapTo(w, v->rect().center())); };

        if (auto *alert = qobject_cast<ui::AlertController *>(w->topLevelViewController())) {
            QPointer<ui::AlertController> guard(alert);
            const int count = int(alert->actions().size());
            // Runs from the last action to the first, and only the first reachable button is
            // tapped: with three actions, button 2 unless it is covered or missing.
            for (int i = count - 1; i >= 0; --i) {
                if (ui::Button *button = alert->buttonForAction(i); hittable(button)) {
                    *did = QStringLiteral("probe: alert button %1").arg(i);
                    tapCentre(button);
                    if (waitUntil([&] { return !guard || w->topLevelViewController() != guard; },
                                  kResponsiveMs))
                        return {};
                    return QStringLiteral("the alert on %1 stays after a tap on its button")
                        .arg(before);
                }
            }
            // An alert on top blocks everything else, so one without a reachable button is a
            // finding in itself and the other ways are not tried.
            return QStringLiteral("an alert without a button to tap over %1").arg(before);
        }
        for (ui::PopupView *popup : w->findChildren<ui::PopupView *>()) {
            if (!popup->isShown() || !popup->isVisible())
                continue;
            QPointer<ui::PopupView> guard(popup);
            if (!popup->hidesOnOutsideTap()) {
                // A cover that only its own close button takes away (a card's code): leaving
                // it is what the user asked for, while the screen under it stays.
                QWidget *close = nullptr;
                // waysBack() covers the whole window, so the result is narrowed to controls inside
                // this popup; one belonging to the screen beneath would prove nothing about it.
                for (QWidget *way : soak::waysBack(w)) {
                    if (popup->isAncestorOf(way)) {
                        close = way;
                        break;
                    }
                }
                // A popup without a close control is passed over, and the checks after it decide
                // whether the screen can be left.
                if (!close)
                    continue;
                *did = QStringLiteral("probe: close the popup over %1").arg(before);
                tapCentre(close);
                if (waitUntil([&] { return !guard || !guard->isShown(); }, kResponsiveMs))
                    return {};
                return QStringLiteral("a popup over %1 stays after a tap on its close button")
                    .arg(before);
            }
            // Picks a point above the content if there is room: with its top at 200 the tap lands
            // at y 100. With 10 pixels or less it goes 5 above the popup's lower edge.
            const QRect content = popup->contentView()->geometry();
            const QPoint outside = content.top() > 10
                                       ? QPoint(popup->width() / 2, content.top() / 2)
                                       : QPoint(popup->width() / 2, popup->height() - 5);
            *did = QStringLiteral("probe: tap outside the popup");
            tapAt(w, popup->mapTo(w, outside));
            if (waitUntil([&] { return !guard || !guard->isShown(); }, kResponsiveMs))
                return {};
            return QStringLiteral("a popup over %1 stays after a tap outside it").arg(before);
        }
        if (const QList<QWidget *> backs = soak::waysBack(w); !backs.isEmpty()) {
            *did = QStringLiteral("probe: back on %1").arg(before);
            tapCentre(backs.first());
            // Either the old screen is gone or another one is on top; both mean that the tap
            // worked. The same test serves the swipe and the tab tap.
            if (waitUntil([&] { return !top || soak::topScreen(w) != top; }, kResponsiveMs))
                return {};
            return QStringLiteral("a back tap leaves %1 on top").arg(before);
        }
        // The edge swipe back, where a screen's own back button scrolled away with its page.
        if (ui::NavigationController *nav = top ? top->navigationController() : nullptr;
            nav && nav->viewControllers().size() > 1 && nav->isInteractivePopEnabled()) {
            *did = QStringLiteral("probe: swipe back on %1").arg(before);
            // Runs from 5 pixels inside the left edge at half height almost across the window:
            // from x 5 to x 360 when it is 400 wide.
            drag(w, QPoint(5, w->height() / 2), QPoint(w->width() - 40, w->height() / 2));
            if (waitUntil([&] { return !top || soak::topScreen(w) != top; }, kResponsiveMs))
                return {};
            return QStringLiteral("a swipe back leaves %1 on top").arg(before);
        }
        for (ui::TabBar *bar : w->findChildren<ui::TabBar *>()) {
            if (!hittable(bar) || bar->itemCount() < 2)
                continue;
            // The next tab, wrapping round: after index 3 of 4 comes 0. With at least two items
            // this differs from the selected one, so the top screen has to change.
            const int index = (bar->selectedIndex() + 1) % bar->itemCount();
            *did = QStringLiteral("probe: tab %1 from %2").arg(index).arg(before);
            tapAt(w, bar->mapTo(w, bar->itemRect(index).center()));
            if (waitUntil([&] { return !top || soak::topScreen(w) != top; }, kResponsiveMs))
                return {};
            return QStringLiteral("a tab tap leaves %1 on top").arg(before);
        }
        // Nothing could be tried, so *did is still empty. Something still moving or loading after
        // calm() gave up is told apart from a quiet screen without an exit.
        if (w->isTransitioning() || ui::Animator::runningCount() > 0 || watch.spinnerShown())
            return QStringLiteral("%1 never settles").arg(before);
        return QStringLiteral("no back, button or tab to leave %1").arg(before);
    }

    Settings settings;
};

TEST_F(SoakTest, AMonkeyMeetsNoCrashNoStuckScreenAndFlatMemory) {
    // Installed ahead of the web page and the first step, so that a crash in either is reported.
    installCrashReport();
    QFile log(settings.log);
    ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    // Formatted now because snprintf may not be called in a signal handler; dump() only writes the
    // finished bytes.
    std::snprintf(g_ring.header, sizeof g_ring.header,
                  "\nsoak crashed: seed %u; replay: scripts/soak --seed %u --events %d\n",
                  settings.seed, settings.seed, settings.events);

    if (settings.web)
        openAWebPage();
    soak::SoakWatch watch(window(), kSpinnerLimitMs);
    soak::Monkey monkey(settings.seed, window(), &service);
    // Caches fill and one-time state (fonts, translations, transliterators) appears as the
    // monkey first reaches screens: a fifth of the run.
    const int warmUp = qMin(kWarmUpMax, settings.events / 5);
    qint64 rssAfterWarmUp = 0;
    // Every 500 events, to tell what grows: own memory, the heap's bytes in use and held free,
    // live objects and widgets, decoded pictures and named images kept.
    struct Sample {
        qint64 ownKb, heapUsedKb, heapFreeKb, objects, widgets, picturesKb, namedKb;
    };
    QList<Sample> samples;
    QHash<QString, int> objectsAfterWarmUp;
    QStringList failures;
    QStringList reported; // spinners in report mode
    QElapsedTimer clock;
    clock.start();

    // Each entry is flushed at once, so if the process dies the file still ends with the last
    // action noted.
    auto note = [&](int event, const QString &line) {
        const QString entry = QStringLiteral("%1  %2").arg(event, 6).arg(line);
        g_ring.add(entry);
        log.write(entry.toUtf8() + '\n');
        log.flush();
    };
    // Noted before printing, so the printed actions end with the finding itself. The run goes on
    // after a finding, and only the list it was put in decides whether the test fails.
    auto found = [&](int event, const QString &what, bool fails) {
        const QString line = QStringLiteral("event %1: %2").arg(event).arg(what);
        (fails ? failures : reported) << line;
        note(event, QStringLiteral("FOUND ") + what);
        std::fprintf(stderr, "\nsoak finding (seed %u, %s) at %s\nlast %d actions:\n%s\n",
                     settings.seed, fails ? "fails" : "reported only", qPrintable(line),
                     kKeptActions, qPrintable(g_ring.last().join(u'\n')));
    };

    // A copy, because the time limit may shorten the run; the summary then prints the events
    // really made.
    int events = settings.events;
    for (int event = 0; event < events; ++event) {
        // Lowering the count instead of leaving the loop lets this pass still do the final
        // settling below, which depends on event == events - 1. It waits until the warm-up is
        // over, since growth is measured from there. The LL keeps the product from overflowing an
        // int.
        if (settings.minutes > 0 && clock.elapsed() > settings.minutes * 60000LL && event > warmUp)
            events = event + 1; // this one ends the run
        note(event, monkey.step());
        // The in-process service logs every request it receives (headers, bodies, uploads); that
        // log is the harness's, nothing here reads it, and it must not count as the app's memory.
        service.clearRequests();
        if (event % kFilesEvery == 0) {
            if (const QString wrong = soak::SoakWatch::checkFiles(); !wrong.isEmpty())
                found(event, wrong, true);
        }
        // True for events 24, 49, 74 and so on, so a probe follows 25 monkey steps.
        if (event % kProbeEvery == kProbeEvery - 1) {
            QString did;
            const QString stuck = probe(watch, &did);
            if (!did.isEmpty())
                note(event, did);
            if (!stuck.isEmpty()) {
                // The picture is taken right after the failed probe, while the stuck screen is
                // still showing.
                const QString shot = renderToPng(
                    window(), QStringLiteral("soak-%1-event-%2").arg(settings.seed).arg(event));
                found(event, QStringLiteral("unreachable: %1 (see %2)").arg(stuck, shot), true);
            }
        }
        for (const QString &spinner : watch.takeSpinnerFindings())
            found(event, spinner, settings.spinnersFail);
        for (const QString &warning : watch.takeWarningFindings())
            found(event, QStringLiteral("Qt warning: ") + warning, true);
        // Both readings go through the same settling, so they compare like with like. With 500
        // events they fall on event 99, the last of the warm-up, and event 499.
        if (event == warmUp - 1 || event == events - 1) {
            note(event, QStringLiteral("rebuild the app to read memory"));
            settleToRead(watch);
            const qint64 rss = soak::SoakWatch::residentBytes();
            if (event == warmUp - 1) {
                rssAfterWarmUp = rss;
                objectsAfterWarmUp = soak::ObjectCensus::byClass();
            }
        }
        if (event % 500 == 499) {
            releasePending();
            const qint64 own = soak::SoakWatch::residentBytes() / 1024;
            const struct mallinfo2 heap = mallinfo2();
            // glibc counts blocks it maps separately in hblkhd and not in uordblks, so the two are
            // added to get the heap in use.
            samples << Sample{own,
                              qint64(heap.uordblks + heap.hblkhd) / 1024,
                              qint64(heap.fordblks) / 1024,
                              qint64(soak::ObjectCensus::liveCount()),
                              qint64(QApplication::allWidgets().size()),
                              ui::ImageLoader::shared().memoryCacheBytes() / 1024,
                              ui::Image::cachedBytes() / 1024};
        }
    }
    // The last pass of the loop has just settled the app. The difference is signed and may be
    // negative if the app ended smaller than it was after the warm-up.
    const qint64 rssAtEnd = soak::SoakWatch::residentBytes();
    const qint64 growth = rssAtEnd - rssAfterWarmUp;

    QStringList faults;
    const sample::FaultInjector *injector = service.faults();
    for (int k = 0; k < sample::kFaultCount; ++k)
        faults << QStringLiteral("%1 %2")
                      .arg(sample::faultName(sample::Fault(k)))
                      .arg(injector->count(sample::Fault(k)));
    // The qPrintable pointers refer to temporary strings that live until the end of the full
    // expression, so they are valid throughout this call but must not be stored.
    std::fprintf(
        stderr,
        "\nsoak summary: seed %u, %d events in %.1f s, %d replies, faults: %s\n"
        "resident memory of its own (RssAnon): %lld KB after the warm-up of %d events, %lld KB at "
        "the end, "
        "growth %lld KB; samples every 500 events (own KB / heap used KB / heap free KB / objects "
        "/ "
        "widgets / pictures KB / named images KB): %s\n"
        "findings: %lld failing, %lld reported only\nwarnings seen:\n%s\n",
        settings.seed, events, clock.elapsed() / 1000.0, injector->replies(),
        qPrintable(faults.join(QStringLiteral(", "))), rssAfterWarmUp / 1024, warmUp,
        rssAtEnd / 1024, growth / 1024, qPrintable([&] {
            // One group of seven numbers per sample, in the order the summary text names them.
            QStringList s;
            for (const Sample &k : samples)
                s << QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
                         .arg(k.ownKb)
                         .arg(k.heapUsedKb)
                         .arg(k.heapFreeKb)
                         .arg(k.objects)
                         .arg(k.widgets)
                         .arg(k.picturesKb)
                         .arg(k.namedKb);
            return s.join(u' ');
        }()),
        qlonglong(failures.size()), qlonglong(reported.size()),
        qPrintable(watch.warningSummary(15).join(u'\n')));
    QHash<QString, int> kinds;
    for (QWidget *w : QApplication::allWidgets())
        ++kinds[QString::fromLatin1(w->metaObject()->className())];
    // Count first in the pair, so that sorting goes by count and then by name. Sorting through
    // reverse iterators puts the largest at the front.
    QList<std::pair<int, QString>> byCount;
    for (auto it = kinds.begin(); it != kinds.end(); ++it)
        byCount.append({it.value(), it.key()});
    std::sort(byCount.rbegin(), byCount.rend());
    QStringList most;
    for (int i = 0; i < byCount.size() && i < 12; ++i)
        most << QStringLiteral("%1 %2").arg(byCount[i].second).arg(byCount[i].first);
    std::fprintf(stderr, "widgets at the end: %s\n", qPrintable(most.join(QStringLiteral(", "))));
    std::fprintf(
        stderr, "objects grown since the warm-up: %s\n",
        qPrintable(soak::ObjectCensus::growth(objectsAfterWarmUp, soak::ObjectCensus::byClass(), 15)
                       .join(QStringLiteral(", "))));
    // An optional breakdown for tracing what keeps widgets alive, grouped by the screens that hold
    // them.
    if (qEnvironmentVariableIsSet("BREVAN_SOAK_WIDGET_OWNERS")) {
        QHash<QString, int> owners;
        for (QWidget *w : QApplication::allWidgets()) {
            QStringList chain;
            // Climbs from the widget outwards. A controller is added only at its own root view, so
            // it appears once however many views lie between.
            for (QWidget *p = w; p; p = p->parentWidget()) {
                if (ui::ViewController *vc = ui::ViewController::ofView(p); vc && p == vc->view())
                    chain << QString::fromLatin1(vc->metaObject()->className());
            }
            // The chain ends by telling whether the widget still belongs to the test's window.
            // Widgets with the same chain share one counter.
            chain << (w->window() == window() ? QStringLiteral("window")
                                              : QStringLiteral("NO WINDOW"));
            ++owners[chain.join(QStringLiteral(" < "))];
        }
        for (auto it = owners.begin(); it != owners.end(); ++it)
            std::fprintf(stderr, "owner %4d  %s\n", it.value(), qPrintable(it.key()));
        QHash<QString, int> objects;
        // Counts only objects parented below the application object, unlike the census, which
        // covers live objects of the whole process.
        for (QObject *o : qApp->findChildren<QObject *>())
            ++objects[QString::fromLatin1(o->metaObject()->className())];
        for (auto it = objects.begin(); it != objects.end(); ++it)
            std::fprintf(stderr, "object %4d  %s\n", it.value(), qPrintable(it.key()));
    }
    for (const QString &line : reported)
        std::fprintf(stderr, "reported: %s\n", qPrintable(line));
    // _exit skips destructors and stdio buffers alike, hence the explicit flush. The exit code
    // tells whether there were failing findings, as the expectations below are not reached.
    if (qEnvironmentVariableIsSet("BREVAN_SOAK_EXIT_AT_END")) {
        // Without the teardown, a heap profiler's "leaked" is what the run left alive.
        std::fflush(nullptr);
        ::_exit(failures.isEmpty() ? 0 : 1);
    }

    // An expectation, not an assertion, so that the memory check still runs after findings.
    EXPECT_TRUE(failures.isEmpty()) << "seed " << settings.seed << ":\n"
                                    << failures.join(u'\n').toStdString();
#ifndef BREVAN_SOAK_ASAN
    // Growth equal to the limit still passes; by default that is 10485760 bytes.
    EXPECT_LE(growth, settings.rssLimitBytes)
        << "resident memory grew by " << growth / 1024 << " KB after the warm-up (seed "
        << settings.seed << ")";
#else
    // The address sanitizer keeps freed memory in quarantine: resident memory says nothing here.
    std::fprintf(stderr, "memory growth not checked under the address sanitizer\n");
#endif
}

} // namespace
