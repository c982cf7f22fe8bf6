#pragma once

#include "channel/HomeChannelListPage.h"

// A hotel channel page: HotelCell rows, loaded and reloaded by its pull-to-refresh header.
class HomeHotelConController : public HomeChannelListPage {
    Q_OBJECT
public:
    explicit HomeHotelConController(QObject *parent = nullptr);

    void loadData(bool = true) override { requestList(true); }

protected:
    void viewDidLoad() override;
    void registerCell(ui::TableView *table) override;
};
