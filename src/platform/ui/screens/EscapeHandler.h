#pragma once

namespace ui {

// A cover over the screens (an alert, a popup) that the Escape key closes the way its own cancel
// control does. While one is in front, the back keys leave the screens under it alone.
class EscapeHandler {
public:
    virtual ~EscapeHandler() = default;
    virtual void handleEscape() = 0;
};

} // namespace ui
