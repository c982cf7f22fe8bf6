#pragma once

namespace ui {
class PagedMenuBar;
}

// What the app's paged menus share: no separator and the theme's slider under the selected
// title. Tab menus sit in a tall bar with wide gaps; compact ones (search, card categories) in a
// lower bar.
class PagedMenuStyle {
public:
    enum class Kind { Tab, Compact };

    // The separator, the slider (size, colour, offset) and the item spacing of the kind.
    static void applySlider(ui::PagedMenuBar *bar, Kind kind);
};
