#pragma once

#include <QString>
#include <functional>

namespace ui {
class PopupView;
}

// Popup alerts with a title, a message and one or two buttons; a tap on a button closes the
// alert and calls the handler with the button's index and title. A tap outside does nothing.
// Shown over the key window; null when there is none.
class ComAlertView {
public:
    using Handler = std::function<void(qint64 index, const QString &title)>;

    // Index 0 is the cancel button (left), 1 the confirm button.
    static ui::PopupView *showWithTitle(const QString &title, const QString &message,
                                        const QString &cancel, const QString &confirm,
                                        Handler handler);
    // The one button is index 0.
    static ui::PopupView *showWithTitle(const QString &title, const QString &message,
                                        const QString &confirm, Handler handler);
};
