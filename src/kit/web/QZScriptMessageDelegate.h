#pragma once

namespace ui {
struct ScriptMessage;
}

// What receives the script messages that a QZScriptMessageHandler forwards.
class QZScriptMessageDelegate {
public:
    virtual ~QZScriptMessageDelegate() = default;
    virtual void userContentController(const ui::ScriptMessage &message) = 0;
};
