#pragma once

#include "profile/favourites/MoreCategoryCollectionController.h"

// The favourite exhibitions and venues (slot 4); the second category is listed as venues.
class MoreExhCollectionController : public MoreCategoryCollectionController {
    Q_OBJECT
public:
    using MoreCategoryCollectionController::MoreCategoryCollectionController;

protected:
    InformCategoryParam categoryParam() const override;
    ui::PagedMenuBar::LayoutStyle menuLayoutStyle() const override;
    ui::ViewController *listPage(ui::PagedMenuController *menu, int index) override;
    void setPageCategory(ui::ViewController *page, const InformCategoryDM &category) override;
};
