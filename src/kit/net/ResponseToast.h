#pragma once

#include "kit/net/BaseResponse.h"
#include "kit/net/QZError.h"

#include <optional>

class QWidget;

// What every screen does with a completion: true when the reply succeeded (use its data);
// otherwise a toast on `view` with the reply's errmsg, or the transport error's text.
class ResponseToast {
public:
    static bool handle(QWidget *view, const std::optional<QZError> &error,
                       const BaseResponse *response);

    template <class Resp>
    static bool handle(QWidget *view, const std::optional<QZError> &error,
                       const std::optional<Resp> &response) {
        return handle(view, error,
                      response ? static_cast<const BaseResponse *>(&*response) : nullptr);
    }

    // The text the toast shows, or a null text when there is nothing to show.
    static QString textFor(const std::optional<QZError> &error, const BaseResponse *response);
};
