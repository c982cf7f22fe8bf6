#pragma once

#include "kit/net/QZApiRequest.h"

#include <QPointer>
#include <QString>
#include <memory>

class QWidget;
namespace ui {
class Hud;
}

// A spinner owned by the request it waits for, not by the screen that shows it: it goes on every
// outcome (any reply, a transport failure, a session that ended) and when the completion is
// dropped with its context, so no path of a caller can leave it up. It only ever hides its own
// HUD, never a toast shown over it since.
class RequestHUD {
public:
    using Handle = std::shared_ptr<RequestHUD>;

    // Shows the spinner on `view`; it goes at dismiss() or with the last copy of the handle.
    static Handle show(QWidget *view, const QString &text = QString());

    // The completion behind a spinner that goes before it runs.
    template <class Resp> static QZCompletion<Resp> wrap(Handle hud, QZCompletion<Resp> completed) {
        return [hud = std::move(hud), completed = std::move(completed)](
                   const std::optional<QZError> &error, const std::optional<Resp> &reply) {
            hud->dismiss();
            if (completed)
                completed(error, reply);
        };
    }
    template <class Resp>
    static QZCompletion<Resp> wrap(QWidget *view, const QString &text,
                                   QZCompletion<Resp> completed) {
        return wrap<Resp>(show(view, text), std::move(completed));
    }

    RequestHUD(const RequestHUD &) = delete;
    RequestHUD &operator=(const RequestHUD &) = delete;
    ~RequestHUD();

    void dismiss();
    bool isShown() const;

private:
    RequestHUD(QWidget *view, const QString &text);

    QPointer<ui::Hud> m_hud;
};
