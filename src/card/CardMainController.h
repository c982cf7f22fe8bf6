#pragma once

#include "card/CardCategoryScreen.h"

// The card tab screen: the card categories as menu titles over pull-to-refresh card lists, with
// the global search in the bar. The centre tab pushes a new one on each selection.
class CardMainController : public CardCategoryScreen {
    Q_OBJECT
public:
    using CardCategoryScreen::CardCategoryScreen;

    void actionSearch();

    ui::ViewController *pageAt(ui::PagedMenuController *menu, int index) override;

protected:
    void viewDidLoad() override;
    void createUI() override;
};
