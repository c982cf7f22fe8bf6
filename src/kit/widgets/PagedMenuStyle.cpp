/*
 * Gives a paged menu bar the theme's slider and hides its separator; the two kinds differ only in
 * slider offset and item spacing, not in slider size or colour.
 */
#include "kit/widgets/PagedMenuStyle.h"

#include "kit/ui/Theme.h"
#include "platform/ui/paging/PagedMenuBar.h"

void PagedMenuStyle::applySlider(ui::PagedMenuBar *bar, Kind kind) {
    const bool compact = kind == Kind::Compact;
    bar->setSeparatorHidden(true);
    bar->setSliderHeight(Theme::kSliderHeight);
    bar->setSliderWidth(Theme::kSliderWidth);
    bar->setSliderOffset(compact ? Theme::kCompactMenuSliderOffset : Theme::kMenuSliderOffset);
    bar->setSliderColor(Theme::slider());
    bar->setItemSpacing(compact ? Theme::kCompactMenuItemSpacing : Theme::kMenuItemSpacing);
}
