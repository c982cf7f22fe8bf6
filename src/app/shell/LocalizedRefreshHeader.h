#pragma once

#include <functional>

namespace ui {
class RefreshHeader;
}

// The pull-to-refresh header of the app's lists: its texts in the interface language and no
// last-updated line.
class LocalizedRefreshHeader {
public:
    static ui::RefreshHeader *make(std::function<void()> action);
};
