#pragma once

#include "channel/HomeChannelListPage.h"

// A shopping channel page: ShoppingCell rows, loaded when its view loads and again only for a
// new category; it has no refresh control.
class HomeCrazyColController : public HomeChannelListPage {
    Q_OBJECT
public:
    explicit HomeCrazyColController(QObject *parent = nullptr);

    void getData() { requestList(false); }

protected:
    void viewDidLoad() override;
    void registerCell(ui::TableView *table) override;
};
