#pragma once

#include "channel/HomeChannelTabsController.h"

// The shopping channel: its sub-categories as HomeCrazyColController pages.
class HomeCrazyShoppingController : public HomeChannelTabsController {
    Q_OBJECT
public:
    explicit HomeCrazyShoppingController(QObject *parent = nullptr);

protected:
    QString pageIdentifier() const override;
    HomeChannelListPage *newPage() const override;
};
