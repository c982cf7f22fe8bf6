/*
 * Loads the phone-card categories and shows each as a page of a menu with equally wide titles.
 * createUI sets up the menu while the category list is still empty; the reply to loadData then
 * fills the titles and pages.
 */
#include "channel/HomePhoneController.h"

#include "app/content/InformCategoryParam.h"
#include "app/shell/LocalizedText.h"
#include "channel/HomePhoneCardController.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/paging/PagedMenuController.h"

namespace {
constexpr qint64 kPhoneCardSeat = 7;
constexpr qreal kBarHeight = 50;
} // namespace

HomePhoneController::HomePhoneController(QObject *parent)
    : ChannelMenuScreen(parent) {}

HomePhoneController::~HomePhoneController() = default;

void HomePhoneController::createUI() {
    setTitle(LocalizedText(QStringLiteral("特惠手机卡")));
    createMenu(kBarHeight, [](ui::PagedMenuController *menu) {
        menu->menuBar()->setLayoutStyle(ui::PagedMenuBar::LayoutStyle::EqualWidth);
    });
    magicController()->reloadData();
}

void HomePhoneController::loadData(bool) {
    InformCategoryParam param;
    param.seat_id = kPhoneCardSeat;
    // The menu goes to curPage only once the categories are in.
    requestCategories(param, [this](const InformCategoryResult &result) {
        // Stored before the reload, because pageAt looks up its category in m_category.
        m_category = result.list;
        setTitlesOf(m_category);
        magicController()->reloadData();
        magicController()->switchToPage(curPage(), false);
    });
}

// Reuses a page when the menu has one to give back. Setting the category makes a new or reused
// page load its items; an index without a category leaves the page as it is.
ui::ViewController *HomePhoneController::pageAt(ui::PagedMenuController *menu, int index) {
    auto *page = menu->dequeueReusablePage<HomePhoneCardController>();
    if (!page)
        page = new HomePhoneCardController;
    if (const InformCategoryDM *category = ArrayGuard::objectAtIndex(m_category, index))
        page->setDmCategory(*category);
    return page;
}
