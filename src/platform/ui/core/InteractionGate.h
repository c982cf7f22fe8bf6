#pragma once

#include <memory>

namespace ui {

// While a screen transition runs, the app's windows take no new touch, as the phone ignores
// touches during its transitions: a tap on a half-gone or half-shown screen cannot start another
// transition over it. A transition holds the gate for as long as it runs.
class InteractionGate {
public:
    using Hold = std::shared_ptr<void>;
    static Hold hold();
    static bool isHeld();
};

} // namespace ui
