/*
 * Sets up the exhibitions and venues tabs: it names the slot whose categories are requested, picks
 * a page class by tab index and passes each page its category.
 */
#include "profile/favourites/MoreExhCollectionController.h"

#include "platform/ui/paging/PagedMenuController.h"
#include "profile/favourites/MoreExhColConVC.h"
#include "profile/favourites/MoreHallColConVC.h"

namespace {
// Must equal kSeat in both list pages, or the tabs would show one slot's categories over another
// slot's favourites.
constexpr qint64 kExhibitionSeat = 4;
// The service's second category of the slot is the venues, whatever its name.
constexpr int kVenueIndex = 1;
} // namespace

InformCategoryParam MoreExhCollectionController::categoryParam() const {
    InformCategoryParam param;
    param.pid = 0;
    param.seat_id = kExhibitionSeat;
    return param;
}

ui::PagedMenuBar::LayoutStyle MoreExhCollectionController::menuLayoutStyle() const {
    return ui::PagedMenuBar::LayoutStyle::EqualWidth;
}

ui::ViewController *MoreExhCollectionController::listPage(ui::PagedMenuController *menu,
                                                          int index) {
    if (index == kVenueIndex)
        return reusedOrNew<MoreHallColConVC>(menu);
    return reusedOrNew<MoreExhColConVC>(menu);
}

// The two page classes are siblings, so at most one cast succeeds. A page of another type is left
// alone.
void MoreExhCollectionController::setPageCategory(ui::ViewController *page,
                                                  const InformCategoryDM &category) {
    if (auto *venues = qobject_cast<MoreHallColConVC *>(page))
        venues->setCategoryDM(category);
    else if (auto *exhibitions = qobject_cast<MoreExhColConVC *>(page))
        exhibitions->setCategoryDM(category);
}
