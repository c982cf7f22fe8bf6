#pragma once

#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace sample {
class SampleService;
}
namespace ui {
class ViewController;
class Window;
} // namespace ui

namespace soak {

// The screen a user sees: the top presentation level, down through its tabs and navigation.
ui::ViewController *topScreen(ui::Window *window);
// "ClassName" of the screen, with its title when it has one.
QString describeScreen(ui::ViewController *screen);
// Whether a tap at the view's centre lands on it (shown, inside the window, not covered).
bool isHittable(ui::Window *window, QWidget *view);
// The controls a user takes to leave the screen: the back button or the left item of the
// navigation bar (or a screen's own return button) first, then the bar's right items.
QList<QWidget *> waysBack(ui::Window *window);

// A seeded random user: each step is one action on what the window shows (taps on controls and
// rows, drags, text, back, tabs, language, sign-in and sign-out, an app rebuild).
class Monkey {
public:
    Monkey(quint32 seed, ui::Window *window, sample::SampleService *service);

    // Runs one action and answers what it did ("tap Button loginBtn on LoginViewController").
    QString step();
    // The app may have rebuilt its window's root; the window itself stays.
    void setWindow(ui::Window *window) { m_window = window; }

    // Actions the soak also takes outside the random draw.
    QString signIn();
    QString signOut();
    QString switchLanguage();
    QString rebuild();

private:
    QString tapControl();
    QString tapRow();
    QString tapAnywhere();
    QString dragScroll();
    QString typeText();
    QString back();
    QString switchTab();
    QString fillLogin();

    QList<QWidget *> hittable(const std::function<bool(QWidget *)> &kind) const;
    QString randomText();
    template <class T> T pick(const QList<T> &items) {
        return items.at(int(m_random.bounded(quint32(items.size()))));
    }

    QRandomGenerator m_random;
    QPointer<ui::Window> m_window;
    sample::SampleService *m_service;
};

} // namespace soak
