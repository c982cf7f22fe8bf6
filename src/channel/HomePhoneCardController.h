#pragma once

#include "channel/ChannelPagedListPage.h"

// One category page of the phone-card channel: the category's items (slot 7) in information
// rows, paged, with pull-to-refresh; a tapped row opens the article detail. A new category
// refreshes the page; only the answers for the category it holds now are shown.
class HomePhoneCardController : public ChannelPagedListPage {
    Q_OBJECT
public:
    explicit HomePhoneCardController(QObject *parent = nullptr);
    ~HomePhoneCardController() override;

    void setDmCategory(const InformCategoryDM &dmCategory);
    const InformCategoryDM &dmCategory() const { return listCategory(); }
    void setupView();

    ui::TableViewCell *cellForRow(ui::TableView *table, const ui::IndexPath &ip) override;
    double heightForRow(ui::TableView *, const ui::IndexPath &) override;
    void didSelectRow(ui::TableView *, const ui::IndexPath &ip) override;

protected:
    void viewDidLoad() override;
};
