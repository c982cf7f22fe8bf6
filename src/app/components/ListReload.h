#pragma once

#include <functional>

namespace ui {
class RefreshHeader;
}

// Starts a list's load anew, as when a reused page is handed another category: through the
// list's pull-to-refresh header when it is at rest (the header shows the refresh and runs the
// load), else at once, overtaking a load the header already runs. The load's own latest-load
// ticket drops the overtaken answer.
class ListReload {
public:
    static void restart(ui::RefreshHeader *header, const std::function<void()> &load);
};
