/*
 * Gives Qt the factory for the views' accessibility interfaces, holds the wording lookup and image
 * names those interfaces draw on, and plays a finger's tap with synthetic mouse events. The lookup
 * and the image keys live in function-local statics, made on first use and shared by the whole
 * process.
 */
#include "platform/ui/accessibility/Accessibility.h"

#include "platform/ui/accessibility/AccessibleFactory.h"
#include "platform/ui/images/Image.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

Accessibility::TextLookup &lookup() {
    static Accessibility::TextLookup current;
    return current;
}

QHash<QString, QString> &imageKeys() {
    static QHash<QString, QString> keys;
    return keys;
}

// Event times of a steady clock, as a pointer device gives them.
ulong nowMs() {
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    // Starts at 1, so the first event does not carry a timestamp of 0.
    return ulong(clock.elapsed()) + 1;
}

void send(QObject *receiver, QEvent::Type type, const QPointF &local, const QPointF &global) {
    // This is what is still held down after the event, so a release carries no button here.
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
    QMouseEvent event(type, local, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    event.setTimestamp(nowMs());
    QCoreApplication::sendEvent(receiver, &event);
}

} // namespace

void Accessibility::install(TextLookup textLookup) {
    static bool installed = false;
    // An empty lookup leaves the earlier one in place.
    if (textLookup)
        lookup() = std::move(textLookup);
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&accessibleInterfaceFor);
}

QString Accessibility::text(const QString &key) {
    return lookup() ? lookup()(key) : key;
}

// Replaces the whole table; keys from an earlier call are gone.
void Accessibility::setImageNames(const QHash<QString, QString> &keysByImage) {
    imageKeys() = keysByImage;
}

QString Accessibility::imageName(const QImage &image) {
    const QString key = imageKeys().value(Image::nameOf(image));
    // An image without a key has an empty name; the lookup is not asked for it.
    return key.isEmpty() ? QString() : text(key);
}

void Accessibility::tap(QWidget *view, const QPoint &point) {
    if (!view)
        return;
    QWidget *top = view->window();
    QWindow *handle = top->windowHandle();
    const QPointF global = view->mapToGlobal(QPointF(point));
    if (!handle) {
        // A view that is not on screen hears the touch itself.
        QPointer<QWidget> guard(view);
        send(view, QEvent::MouseButtonPress, point, global);
        // The press may have deleted the view; the release is then left out.
        if (guard)
            send(view, QEvent::MouseButtonRelease, point, global);
        return;
    }
    // Through the window, so the press goes where a finger's would and the window tracks it.
    const QPointF inWindow = view->mapTo(top, QPointF(point));
    QPointer<QWindow> guard(handle);
    send(handle, QEvent::MouseButtonPress, inWindow, global);
    if (guard)
        send(handle, QEvent::MouseButtonRelease, inWindow, global);
}

void Accessibility::tap(QWidget *view) {
    if (view)
        tap(view, view->rect().center());
}

} // namespace ui
