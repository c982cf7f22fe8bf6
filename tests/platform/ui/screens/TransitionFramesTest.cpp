/*
 * Checks that an animated push or presentation begins from the old screen, so the new one never
 * flashes up ahead of its animation. An event filter on the window lets each update request draw,
 * then copies the backing store into a list of frames. The test reads the first copy for the start
 * of the animation and the last for its end, judging both by how much of the frame has each
 * screen's plain colour.
 */
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/View.h"
#include "support/UiTestSupport.h"

#include <QBackingStore>
#include <QImage>

using namespace testsupport;

namespace {

// A pixel blended from these two equals neither, so a half-faded frame fails the check for the old
// screen as well.
const QColor kUnder(0, 160, 0);
const QColor kComing(220, 0, 0);

// A screen that is one colour all over.
class Plain : public ui::ViewController {
public:
    explicit Plain(QColor color)
        : m_color(color) {}

protected:
    void viewDidLoad() override { view()->setBackgroundColor(m_color); }

private:
    QColor m_color;
};

// Keeps every frame the window draws: each update request is handled here, then what landed
// in the window's backing store is copied.
class FrameRecorder : public QObject {
public:
    explicit FrameRecorder(QWidget *window)
        : m_window(window) {
        window->installEventFilter(this);
    }
    QList<QImage> frames;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A request that arrives while another is being handled goes to the window as usual, so
        // one frame is never recorded inside another.
        if (watched != m_window || event->type() != QEvent::UpdateRequest || m_inside)
            return false;
        m_inside = true;
        // QWidget::event() is protected, so the call goes through QObject. Called directly, it
        // passes no event filter again, and the drawing is done before the copy is taken.
        static_cast<QObject *>(m_window)->event(event);
        m_inside = false;
        QPaintDevice *device = m_window->backingStore()->paintDevice();
        // The window paints its next frame into the same store, so each frame needs a copy of its
        // own. A store that is no QImage adds no frame.
        if (device && device->devType() == QInternal::Image)
            frames.append(static_cast<QImage *>(device)->copy());
        // The window has had the event already; false would deliver it a second time.
        return true;
    }

private:
    QWidget *m_window;
    bool m_inside = false;
};

// The share of a frame's pixels in the colour.
double shareOf(const QImage &frame, const QColor &color) {
    qsizetype hits = 0;
    // In this format each pixel is one QRgb, which the cast of the scan line below relies on.
    const QImage image = frame.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); y += 4) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 4)
            hits += QColor(line[x]) == color;
    }
    // Every fourth row and column is sampled, so the divisor rounds up: a width of 10 is read at
    // 0, 4 and 8, and (10 + 3) / 4 is 3.
    return double(hits) / double(((image.height() + 3) / 4) * ((image.width() + 3) / 4));
}

class TransitionFramesTest : public ScreenTest {};

TEST_F(TransitionFramesTest, TheFirstFrameShowsTheNewScreenWhereItsAnimationStarts) {
    enum class How { Push, Present, PresentFading };
    for (const How how : {How::Push, How::Present, How::PresentFading}) {
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        auto *root = new Plain(kUnder);
        auto *nav = new ui::NavigationController(root);
        nav->setNavigationBarHidden(true, false);
        window->setRootViewController(nav);
        pump(50); // the window's own first frames
        // Installed only after the old screen has settled, so the first recorded frame belongs to
        // the transition.
        FrameRecorder recorder(window.get());

        auto *coming = new Plain(kComing);
        if (how == How::Push) {
            nav->pushViewController(coming, true);
        } else {
            if (how == How::PresentFading)
                coming->setModalTransitionStyle(ui::ModalTransitionStyle::CrossDissolve);
            ASSERT_TRUE(root->presentViewController(coming, true));
        }
        ASSERT_TRUE(waitUntil([&] { return !recorder.frames.isEmpty(); }));
        const QImage first = recorder.frames.first();
        EXPECT_GT(shareOf(first, kUnder), 0.95) << int(how);
        EXPECT_EQ(shareOf(first, kComing), 0.0) << int(how);

        // The recorder does see the new screen once the animation has run.
        ASSERT_TRUE(waitForAnimations());
        ASSERT_TRUE(waitUntil([&] { return shareOf(recorder.frames.last(), kComing) > 0.95; }))
            << int(how);
    }
}

} // namespace
