#pragma once

#include "platform/ui/core/Clock.h"
#include "support/TestSupport.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

#include <ostream>

namespace ui {
class AlertController;
class Window;
} // namespace ui

// Readable QString and QStringList values in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}

namespace testsupport {

// A real mouse click on the view's window at the view's centre: hidden, disabled or covered
// views behave as they would for a user. Like a user's touch, it comes after the events and
// deferred layouts already queued, so a view shown just before is tapped where it will be.
void tap(QWidget *view);
void tapAt(QWidget *window, const QPoint &pos);
// A drag on the window from (x0, y) to (x1, y) that rests before it lifts, so it flicks nothing.
void drag(QWidget *window, const QPoint &from, const QPoint &to);
// Focuses the field (ui::TextField, ui::TextView or a Qt editor) and types the text.
void typeInto(QWidget *field, const QString &text);
// The first visible view under root with this object name, or that shows this text.
QWidget *findByName(QWidget *root, const QString &name);
QWidget *findByText(QWidget *root, const QString &text);
// Waits until no animation of the layer runs; one still running then fails the test.
bool waitForAnimations(int timeoutMs = 3000);
// Runs the deferred deletes, so released screens are gone.
void releasePending();
// Renders the widget to $BREVAN_TEST_ARTIFACTS/<name>.png (or the temp folder); returns the path.
QString renderToPng(QWidget *widget, const QString &name);
// What keeps `view` from showing whole in a picture of its window: hidden, empty, outside the
// window or cut off by a view around it, or its text (a label's, a button's title) cut short.
// Empty when it shows whole.
QString notShownWhole(const QWidget *view);
// The texts of the visible labels and button titles under root that are cut short, each with
// the view's object name; the ones inside `except` (intended single-line tails) are skipped.
QStringList clippedTexts(const QWidget *root, const QList<const QWidget *> &except = {});
// When the running test has failed, renders the window as "failed-<suite>-<test>".
void saveFailureScreenshot(QWidget *window);

// The text of the HUD that `view` shows (also while it fades out), or a null text.
QString hudText(const QWidget *view);
// The same, but null once the HUD has begun to hide.
QString shownHudText(const QWidget *view);
// The titles of an alert's or action sheet's actions, in order.
QStringList actionTitles(const ui::AlertController *alert);
// Taps the action of the alert titled `title` and waits; a missing alert or action fails the test.
void tapAction(ui::AlertController *alert, const QString &title);

// A clock that only moves when told to.
class ManualClock : public ui::Clock {
public:
    ManualClock();
    ~ManualClock() override;
    void schedule(int ms, QObject *context, std::function<void()> fn) override;
    void advance(int ms);
    qint64 now() const { return m_now; }

private:
    struct Entry {
        qint64 due;
        QPointer<QObject> context;
        std::function<void()> fn;
    };
    qint64 m_now = 0;
    std::vector<Entry> m_entries;
};

// A fixture with its own data folder and a shown key window; a failing test saves a screenshot.
class ScreenTest : public HomeTest {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<ui::Window> window;
};

} // namespace testsupport
