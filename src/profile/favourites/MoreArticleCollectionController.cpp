/*
 * Supplies the article tab's category request, menu style and list pages to the shared category
 * screen.
 */
#include "profile/favourites/MoreArticleCollectionController.h"

#include "platform/ui/paging/PagedMenuController.h"
#include "profile/favourites/MoreArticleColConVC.h"

namespace {
// Has to match kSeat in MoreArticleColConVC, or the pages would query one slot with another slot's
// categories.
constexpr qint64 kArticleSeat = 1;
} // namespace

InformCategoryParam MoreArticleCollectionController::categoryParam() const {
    InformCategoryParam param;
    param.pid = 0;
    param.seat_id = kArticleSeat;
    param.is_app = 1;
    return param;
}

ui::PagedMenuBar::LayoutStyle MoreArticleCollectionController::menuLayoutStyle() const {
    return ui::PagedMenuBar::LayoutStyle::TextWidth;
}

// The index plays no part: a pooled page may hold its former category until setPageCategory runs.
ui::ViewController *MoreArticleCollectionController::listPage(ui::PagedMenuController *menu, int) {
    return reusedOrNew<MoreArticleColConVC>(menu);
}

void MoreArticleCollectionController::setPageCategory(ui::ViewController *page,
                                                      const InformCategoryDM &category) {
    if (auto *articles = qobject_cast<MoreArticleColConVC *>(page))
        articles->setCategoryDM(category);
}
