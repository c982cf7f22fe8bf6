#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

namespace testsupport {
namespace {

QWindow *handleOf(QWidget *window) {
    QWidget *top = window->window();
    if (!top->isVisible())
        top->show();
    return top->windowHandle();
}

QString textOf(QWidget *w) {
    if (auto *l = qobject_cast<ui::Label *>(w))
        return l->text();
    if (auto *b = qobject_cast<ui::Button *>(w))
        return b->currentTitle();
    if (auto *f = qobject_cast<ui::TextField *>(w))
        return f->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    return {};
}

bool shown(QWidget *w, QWidget *root) {
    for (QWidget *p = w; p && p != root; p = p->parentWidget()) {
        if (p->isHidden())
            return false;
    }
    return true;
}

// A finger lands only after the loop has delivered what is already queued (the deferred
// layout of views just shown among it); injected events skip that queue, so let it run first.
void settle() {
    QCoreApplication::processEvents();
}

} // namespace

void tapAt(QWidget *window, const QPoint &pos) {
    QWidget *top = window->window();
    QWindow *handle = handleOf(top);
    settle();
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, pos);
    QCoreApplication::processEvents();
}

void tap(QWidget *view) {
    if (!view) {
        ADD_FAILURE() << "tap: no view to tap";
        return;
    }
    QPointer<QWidget> guard(view);
    settle();
    if (!guard) {
        ADD_FAILURE() << "tap: the view went away before the touch";
        return;
    }
    QWidget *top = view->window();
    const QPoint centre = view->mapTo(top, view->rect().center());
    tapAt(top, centre);
}

void drag(QWidget *window, const QPoint &from, const QPoint &to) {
    QWindow *handle = handleOf(window);
    settle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
    const int steps = 5;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(handle, from + (to - from) * i / steps);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, to);
    QCoreApplication::processEvents();
}

void typeInto(QWidget *field, const QString &text) {
    QWidget *target = field;
    if (auto *f = qobject_cast<ui::TextField *>(field))
        target = f->lineEdit();
    else if (auto *t = qobject_cast<ui::TextView *>(field))
        target = t->editor();
    handleOf(target);
    target->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClicks(target, text);
    QCoreApplication::processEvents();
}

QWidget *findByName(QWidget *root, const QString &name) {
    const auto all = root->findChildren<QWidget *>(name);
    for (QWidget *w : all) {
        if (shown(w, root))
            return w;
    }
    return all.isEmpty() ? nullptr : all.first();
}

QWidget *findByText(QWidget *root, const QString &text) {
    const auto all = root->findChildren<QWidget *>();
    QWidget *hidden = nullptr;
    for (QWidget *w : all) {
        if (textOf(w) != text)
            continue;
        if (shown(w, root))
            return w;
        if (!hidden)
            hidden = w;
    }
    return hidden;
}

bool waitForAnimations(int timeoutMs) {
    const bool done = waitUntil([] { return ui::Animator::runningCount() == 0; }, timeoutMs);
    QCoreApplication::processEvents();
    return done;
}

void releasePending() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString renderToPng(QWidget *widget, const QString &name) {
    QString dir = qEnvironmentVariable("BREVAN_TEST_ARTIFACTS");
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/brevan-test-artifacts");
    QDir().mkpath(dir);
    const QString path = dir + u'/' + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}

ManualClock::ManualClock() {
    ui::Clock::setCurrent(this);
}

ManualClock::~ManualClock() {
    ui::Clock::setCurrent(nullptr);
}

void ManualClock::schedule(int ms, QObject *context, std::function<void()> fn) {
    m_entries.push_back({m_now + ms, context, std::move(fn)});
}

void ManualClock::advance(int ms) {
    const qint64 end = m_now + ms;
    for (;;) {
        auto next = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->due <= end && (next == m_entries.end() || it->due < next->due))
                next = it;
        }
        if (next == m_entries.end())
            break;
        Entry e = std::move(*next);
        m_entries.erase(next);
        m_now = e.due;
        if (e.context)
            e.fn();
    }
    m_now = end;
}

void ScreenTest::SetUp() {
    window = std::make_unique<ui::Window>();
    window->makeKeyAndVisible();
}

void saveFailureScreenshot(QWidget *window) {
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!window || !info || !info->result()->Failed())
        return;
    renderToPng(window, QStringLiteral("failed-%1-%2")
                            .arg(QString::fromLatin1(info->test_suite_name()),
                                 QString::fromLatin1(info->name())));
}

QString hudText(const QWidget *view) {
    const ui::Hud *hud = ui::Hud::forView(view);
    return hud ? hud->text() : QString();
}

QString shownHudText(const QWidget *view) {
    const ui::Hud *hud = ui::Hud::forView(view);
    return hud && !hud->isHiding() ? hud->text() : QString();
}

QStringList actionTitles(const ui::AlertController *alert) {
    QStringList titles;
    for (const ui::AlertAction &action : alert->actions())
        titles << action.title;
    return titles;
}

void tapAction(ui::AlertController *alert, const QString &title) {
    if (!alert) {
        ADD_FAILURE() << "no alert for " << title.toStdString();
        return;
    }
    const int index = int(actionTitles(alert).indexOf(title));
    if (index < 0) {
        ADD_FAILURE() << "no alert action " << title.toStdString();
        return;
    }
    waitForAnimations();
    tap(alert->buttonForAction(index));
    waitForAnimations();
}

void ScreenTest::TearDown() {
    saveFailureScreenshot(window.get());
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testsupport
