/*
 * Decides whether a completion succeeded and what the user is told if not. handle returns early on
 * success; otherwise it shows the text from textFor.
 */
#include "kit/net/ResponseToast.h"

#include "kit/net/QZToastSink.h"
#include "kit/net/URLErrorCode.h"

QString ResponseToast::textFor(const std::optional<QZError> &error, const BaseResponse *response) {
    // The server's own message wins over the transport text when both exist.
    if (response && !response->errmsg.isEmpty())
        return response->errmsg;
    if (error)
        return URLErrorCode::urlErrorDescribe(*error);
    return {};
}

bool ResponseToast::handle(QWidget *view, const std::optional<QZError> &error,
                           const BaseResponse *response) {
    if (response && response->success)
        return true;
    const QString text = textFor(error, response);
    // A completion with neither reply nor error, as after an ended session, returns false without
    // a toast.
    if (!text.isEmpty()) {
        if (QZToastSink *sink = QZToastSink::installed())
            sink->showToast(view, text);
    }
    return false;
}
