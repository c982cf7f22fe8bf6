#pragma once

#include "channel/HomeChannelTabsController.h"

// The shopping channel: its sub-categories as HomeCrazyColController pages, under a bar that
// moves to the new title only once the page has settled.
class HomeCrazyShoppingController : public HomeChannelTabsController {
    Q_OBJECT
public:
    explicit HomeCrazyShoppingController(QObject *parent = nullptr);

protected:
    QString pageIdentifier() const override;
    HomeChannelListPage *newPage() const override;
    ui::PagedMenuController::SwitchStyle menuSwitchStyle() const override;
};
