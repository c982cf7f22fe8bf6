/*
 * Measures what follows a tap: an application-wide event filter opens a measurement at a window's
 * release, then sets paints, replies, pictures and web page loads against it. Replies, pictures
 * and page loads restart a quiet timer; when it runs out, trySettle() waits further or lets
 * finish() work out the content-ready moment and report it. One measurement is open at a time,
 * held by a single Tracer that needs an application to exist. Managers handed over earlier wait in
 * a list until then.
 */
#include "platform/ui/core/TapTrace.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace ui {
namespace {

constexpr char kVariable[] = "BREVAN_TRACE_TAPS";
// A tap has settled once no reply is open and nothing new came for this long.
constexpr int kQuietMs = 700;
// Counted from the release and compared in trySettle(), so it takes effect at a timeout of the
// quiet timer, not at the exact moment.
constexpr int kLongestMs = 15000;
constexpr char kWatchedMark[] = "_brevan_tap_trace";

// Milliseconds since the release; `end` is -1 while the frame is still being drawn.
struct Frame {
    double start;
    double end;
};

// A web page's picture shows something once it is more than its background.
bool showsContent(const QImage &picture) {
    if (picture.isNull())
        return false;
    // The top left pixel stands for the background. A 375 by 812 picture needs at most 47 * 102 =
    // 4794 looks instead of 304500.
    constexpr int kStep = 8;
    const QRgb background = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); y += kStep) {
        for (int x = 0; x < picture.width(); x += kStep) {
            if (picture.pixel(x, y) != background)
                return true;
        }
    }
    return false;
}

class Tracer : public QObject {
    Q_OBJECT
public:
    explicit Tracer(QObject *parent)
        : QObject(parent) {
        m_clock.start();
        m_settle.setSingleShot(true);
        m_settle.setInterval(kQuietMs);
        connect(&m_settle, &QTimer::timeout, this, [this] { trySettle(); });
    }

    std::function<void(const TapTrace::Tap &)> listener;

    void watch(QNetworkAccessManager *manager) {
        connect(manager, &QNetworkAccessManager::finished, this, [this](QNetworkReply *reply) {
            // Only what the tap asked for: answers to earlier requests belong to other screens.
            if (!m_active || !m_asked.contains(reply))
                return;
            m_tap.lastReplyMs = now();
            m_tap.lastReplyUrl = reply->url().toString();
            ++m_tap.replies;
            m_settle.start();
        });
        // Kept so that the event filter can recognise children added to this manager.
        m_managers.append(manager);
    }

    void notePicture() {
        if (!m_active)
            return;
        m_tap.pictureMs = now();
        m_settle.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
            // The same release goes on to widgets, so only the window's copy counts. The filter
            // sees it before the tap is handled, so requests made by the handler already belong to
            // this tap.
            if (watched->isWindowType())
                begin();
            break;
        case QEvent::ChildAdded: {
            // Replies are made as children of their manager (not yet replies at this point).
            for (const QPointer<QNetworkAccessManager> &manager : std::as_const(m_managers)) {
                if (manager == watched) {
                    QObject *child = static_cast<QChildEvent *>(event)->child();
                    // Every child is kept, also between taps, so a reply opened earlier still
                    // delays settling; only those in m_asked are recorded as the tap's data.
                    m_children.append(child);
                    if (m_active)
                        m_asked.insert(child);
                    break;
                }
            }
            break;
        }
        case QEvent::Show:
            // Known by class name alone, which spares a dependency on the web engine; the string
            // form of connect below serves the same end.
            if (!watched->inherits("QWebEngineView"))
                break;
            if (m_active) {
                m_pageShown = true;
                m_pages.append(static_cast<QWidget *>(watched));
            }
            // The mark keeps a view that is shown again from being connected twice.
            if (!watched->property(kWatchedMark).isValid()) {
                watched->setProperty(kWatchedMark, true);
                connect(watched, SIGNAL(loadFinished(bool)), this, SLOT(pageLoaded(bool)));
            }
            break;
        case QEvent::Paint:
            if (m_active && !m_grabbing && watched->isWidgetType())
                notePaint(static_cast<QWidget *>(watched));
            break;
        default:
            break;
        }
        // Events are only observed; each goes on to its receiver.
        return false;
    }

private Q_SLOTS:
    void pageLoaded(bool ok) {
        if (!m_active || !ok)
            return;
        m_tap.pageLoadedMs = now();
        m_settle.start();
    }

private:
    double now() const { return (m_clock.nsecsElapsed() - m_release) / 1e6; }

    void begin() {
        // A tap still open is reported with what it has, before its times and frames are cleared
        // below.
        if (m_active)
            finish();
        m_active = true;
        m_release = m_clock.nsecsElapsed();
        m_tap = {};
        m_frames.clear();
        m_framePending = false;
        m_pageShown = false;
        m_pages.clear();
        // Lets a tap that causes nothing settle too.
        m_settle.start();
    }

    // The first paint opens a frame and later ones join it until the zero timer closes it: ten
    // widgets painted in one round make one frame. Ordinary paints leave the quiet timer alone, so
    // a running animation does not hold the tap open.
    void notePaint(QWidget *widget) {
        // The web engine draws its pages in a Qt Quick widget.
        if (m_pageShown && m_tap.pagePaintedMs < 0 && widget->inherits("QQuickWidget") &&
            !m_webDrawn.contains(widget))
            m_webDrawn.append(widget);
        if (m_framePending)
            return;
        m_framePending = true;
        m_frames.append(Frame{now(), -1});
        // Runs once this round of painting, and its flush, is done.
        QTimer::singleShot(0, this, [this] {
            // begin() may have cleared the flag and the frames since the paint, and last() needs a
            // frame to exist.
            if (!m_framePending)
                return;
            m_framePending = false;
            // Set before checkPage(), which gives the page this frame's end.
            m_frames.last().end = now();
            if (m_tap.firstFrameMs < 0)
                m_tap.firstFrameMs = m_frames.last().end;
            checkPage();
        });
    }

    QImage grab(QWidget *widget) {
        m_grabbing = true; // its paint is no frame
        const QImage picture = widget->grab().toImage();
        m_grabbing = false;
        return picture;
    }

    // The first frame in which a web page shown by the tap draws more than its background.
    void checkPage() {
        const QList<QPointer<QWidget>> drawn = std::exchange(m_webDrawn, {});
        for (const QPointer<QWidget> &widget : drawn) {
            if (m_tap.pagePaintedMs < 0 && widget && showsContent(grab(widget))) {
                m_tap.pagePaintedMs = m_frames.last().end;
                m_settle.start();
            }
        }
    }

    void trySettle() {
        if (!m_active)
            return;
        // A web page shown by the tap is waited for until it has loaded and drawn.
        const bool pageDue = m_pageShown && (m_tap.pageLoadedMs < 0 || m_tap.pagePaintedMs < 0);
        // With a reply open at 2000 ms the timer starts again and the question returns after
        // another quiet spell; at 15100 ms the tap is finished regardless.
        if ((openReplies() > 0 || m_framePending || pageDue) && now() < kLongestMs) {
            m_settle.start();
            return;
        }
        finish();
    }

    int openReplies() {
        int open = 0;
        // Walks backwards so that removing an entry leaves the indexes still to visit unchanged.
        // Finished or deleted replies, and children that are no replies, drop out here.
        for (qsizetype i = m_children.size() - 1; i >= 0; --i) {
            const auto *reply = qobject_cast<QNetworkReply *>(m_children.at(i).data());
            if (!reply || reply->isFinished())
                m_children.removeAt(i);
            else
                ++open;
        }
        return open;
    }

    // A frame begun before the data came may not show it, so its start is compared. For a reply at
    // 120 and frames 110 to 125 and 140 to 150, the answer is 150; with no such frame it is -1.
    double frameAfter(double moment) const {
        for (const Frame &frame : m_frames) {
            if (frame.end >= 0 && frame.start >= moment)
                return frame.end;
        }
        return -1;
    }

    void finish() {
        m_settle.stop();
        m_active = false;
        m_webDrawn.clear();
        m_asked.clear();
        // Unset times are -1, so a negative maximum means that neither a reply nor a picture came.
        const double data = qMax(m_tap.lastReplyMs, m_tap.pictureMs);
        // For a reply at 500 and frames ending at 30 and 60, frameAfter() gives -1 and the loop
        // below falls back to 60.
        double ready = data >= 0 ? frameAfter(data) : m_tap.firstFrameMs;
        // The last answers may have changed nothing on the screen.
        for (auto it = m_frames.crbegin(); ready < 0 && it != m_frames.crend(); ++it)
            ready = it->end;
        // A screen that is a web page: what it shows comes from the engine's process, and the
        // app's replies meanwhile belong to other screens.
        bool pageScreen = false;
        // More than half the window's height makes it a page screen: in a window 812 high, a page
        // of 407 does and one of 406 does not.
        for (const QPointer<QWidget> &page : std::exchange(m_pages, {}))
            pageScreen = pageScreen || (page && page->height() * 2 > page->window()->height());
        // If the page never painted, this sets -1 and no content-ready line is written.
        if (pageScreen)
            ready = m_tap.pagePaintedMs;
        else if (m_pageShown)
            ready = qMax(ready, m_tap.pagePaintedMs);
        m_tap.contentReadyMs = ready;
        if (listener) {
            listener(m_tap);
            return;
        }
        auto line = [](const char *what, double ms, const QString &extra = {}) {
            if (ms < 0)
                return;
            std::fprintf(stderr, "brevan-tap %s %.1f ms%s%s\n", what, ms,
                         extra.isEmpty() ? "" : " ", qUtf8Printable(extra));
        };
        line("first-frame", m_tap.firstFrameMs);
        line("last-reply", m_tap.lastReplyMs, m_tap.lastReplyUrl);
        line("picture", m_tap.pictureMs);
        line("page-loaded", m_tap.pageLoadedMs);
        line("page-painted", m_tap.pagePaintedMs);
        line("content-ready", m_tap.contentReadyMs);
        std::fflush(stderr);
    }

    QElapsedTimer m_clock;
    // In nanoseconds of m_clock, unlike the times in m_tap, which now() turns into milliseconds
    // since this point.
    qint64 m_release = 0;
    bool m_active = false;
    bool m_framePending = false;
    bool m_pageShown = false;
    QList<QPointer<QWidget>> m_pages; // shown since the release
    bool m_grabbing = false;
    QList<QPointer<QWidget>> m_webDrawn; // in the frame being drawn
    QList<QPointer<QObject>> m_children;
    // Compared by address only, as a reply may be deleted while it is listed.
    QSet<const QObject *> m_asked; // replies made since the release
    TapTrace::Tap m_tap;
    QList<Frame> m_frames;
    QTimer m_settle;
    QList<QPointer<QNetworkAccessManager>> m_managers;
};

Tracer *g_tracer = nullptr;
QList<QPointer<QNetworkAccessManager>> g_pendingManagers;

Tracer *tracer() {
    if (!g_tracer && QCoreApplication::instance()) {
        g_tracer = new Tracer(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(g_tracer);
        // Managers deleted while they waited have become null and are passed over.
        for (const QPointer<QNetworkAccessManager> &manager : std::as_const(g_pendingManagers)) {
            if (manager)
                g_tracer->watch(manager);
        }
        g_pendingManagers.clear();
    }
    return g_tracer;
}

} // namespace

bool TapTrace::isOn() {
    // A tracer made for a listener counts as on even without the variable.
    return g_tracer || qEnvironmentVariableIsSet(kVariable);
}

void TapTrace::install() {
    if (isOn())
        tracer();
}

void TapTrace::watch(QNetworkAccessManager *manager) {
    if (g_tracer)
        g_tracer->watch(manager);
    else
        g_pendingManagers.append(manager);
}

void TapTrace::notePicture() {
    if (g_tracer)
        g_tracer->notePicture();
}

void TapTrace::setListener(std::function<void(const Tap &tap)> listener) {
    // Creates the tracer if needed. Before the application exists there is none, and the listener
    // is not kept.
    if (Tracer *running = tracer())
        running->listener = std::move(listener);
}

} // namespace ui

#include "TapTrace.moc"
