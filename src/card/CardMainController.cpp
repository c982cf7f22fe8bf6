/*
 * Shows the card categories as a paged menu that fills the view, with a title and a search button
 * in the navigation bar. Once the view has loaded, the menu is built and put on the current page
 * before loadData() starts. The menu asks pageAt() for a page by index, and the page is given the
 * category found at that index in cardDM().
 */
#include "card/CardMainController.h"

#include "app/search/CommonSearchVC.h"
#include "app/shell/LocalizedText.h"
#include "card/CardListController.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/View.h"

namespace {
// No title lift is given, so it stays 0 and CardMenuItems::item() leaves the title insets alone.
const CardMenuItems::Style kItemStyle{ui::Color::white(1, 0.5), Qt::white, Theme::secondaryText(),
                                      Theme::text()};
} // namespace

void CardMainController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
    loadData();
}

void CardMainController::createUI() {
    navigationItem()->setTitle(LocalizedText(QStringLiteral("zu消费卡福利专区")));
    navigationItem()->setRightBarButtonItem(
        UIKitFactory::itemWithImage(QStringLiteral("all_search"), QStringLiteral("all_search"),
                                    this, [this] { actionSearch(); }));

    ui::PagedMenuController *menu = makeMenu(kItemStyle);
    ui::View *menuView = menu->view();
    menuView->setParent(view());
    menuView->show();
    ui::AnchorLayout::make(menuView, [&](ui::ConstraintMaker &m) { m.edges().equalTo(view()); });
    menu->reloadDataToPage(int(curPage()));
}

ui::ViewController *CardMainController::pageAt(ui::PagedMenuController *menu, int index) {
    auto *page = menu->dequeueReusablePage<CardListController>();
    if (!page)
        page = new CardListController;
    // An index without a category still returns a page, just with none handed to it.
    if (const InformCategoryDM *category = ArrayGuard::objectAtIndex(cardDM(), index))
        page->setDmCategory(*category);
    return page;
}

void CardMainController::actionSearch() {
    ui::ViewController *search = CommonSearchVC::makePresentable();
    // If presenting fails, the search screen is not shown and is deleted here.
    if (!presentViewController(search, true))
        search->deleteLater();
}
