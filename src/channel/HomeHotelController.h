#pragma once

#include "channel/HomeChannelTabsController.h"

// The hotel channel: its sub-categories as HomeHotelConController pages.
class HomeHotelController : public HomeChannelTabsController {
    Q_OBJECT
public:
    explicit HomeHotelController(QObject *parent = nullptr);

protected:
    QString pageIdentifier() const override;
    HomeChannelListPage *newPage() const override;
};
