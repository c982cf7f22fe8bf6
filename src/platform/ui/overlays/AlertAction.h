#pragma once

#include <QString>
#include <functional>

namespace ui {

// One button of an alert or action sheet; the styles are numbered as the phone numbers them.
struct AlertAction {
    enum class Style { Default = 0, Cancel = 1, Destructive = 2 };

    QString title;
    Style style = Style::Default;
    std::function<void()> handler;
};

} // namespace ui
