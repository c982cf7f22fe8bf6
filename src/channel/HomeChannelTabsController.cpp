/*
 * Builds a channel screen from a search field and a paged menu, then fills the menu once the
 * sub-categories arrive. loadData stores the result and reloads the menu, which gets its pages
 * from pageAt; the subclass supplies the page type through newPage and pageIdentifier.
 * m_categoryDM must be set before loadData, since its id is the parent asked for.
 */
#include "channel/HomeChannelTabsController.h"

#include "app/components/ComSearchView.h"
#include "app/content/InformCategoryParam.h"
#include "app/search/CommonSearchVC.h"
#include "app/shell/LocalizedText.h"
#include "channel/HomeChannelListPage.h"
#include "kit/ui/Theme.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/screens/NavigationItem.h"

#include <QPointer>

namespace {
constexpr qint64 kChannelSeat = 1;
// The field starts 30 from the left and leaves 70 on the right: on a width of 375 it is 275 wide
// and ends at 305.
const QRect kSearchFrame(30, 0, ui::Screen::kWidth - 100, 44);
} // namespace

HomeChannelTabsController::HomeChannelTabsController(QObject *parent)
    : ChannelMenuScreen(parent) {}

HomeChannelTabsController::~HomeChannelTabsController() = default;

void HomeChannelTabsController::createUI() {
    m_vSearch = new ComSearchView;
    m_vSearch->setObjectName(QStringLiteral("vSearch"));
    m_vSearch->setGeometry(kSearchFrame);
    m_vSearch->setPlaceholder(LocalizedText(QStringLiteral("搜索美食/酒店/景点等")));
    QPointer<HomeChannelTabsController> self(this);
    m_vSearch->setBeginEditing([self](ui::TextField *) {
        if (self)
            self->actionSearch();
        // The answer is false on both paths, since a tap opens the search screen instead of typing
        // here.
        return false;
    });
    navigationItem()->setTitleView(m_vSearch);

    createMenu(Theme::kMenuBarHeight,
               [this](ui::PagedMenuController *menu) { menu->setSwitchStyle(menuSwitchStyle()); });
    // The menu goes to curPage at once, before any category is in.
    magicController()->reloadData();
    magicController()->switchToPage(curPage(), false);
}

void HomeChannelTabsController::loadData(bool) {
    InformCategoryParam param;
    param.seat_id = kChannelSeat;
    param.is_app = 1;
    param.pid = m_categoryDM.idValue();
    requestCategories(param, [this](const InformCategoryResult &result) {
        // Stored before the reload, because pageAt reads its categories from m_categoryCardDM.
        m_categoryCardDM = result;
        m_cardDM = result.list;
        setTitlesOf(m_cardDM);
        magicController()->reloadData();
    });
}

void HomeChannelTabsController::actionSearch() {
    ui::ViewController *search = CommonSearchVC::makePresentable();
    // A search screen that could not be presented is not needed any more, so it is released here.
    if (!presentViewController(search, true))
        search->deleteLater();
}

ui::ViewController *HomeChannelTabsController::pageAt(ui::PagedMenuController *menu, int index) {
    // The cast gives null both when no page is free for reuse and when the page is of another
    // type; either way a new one is made.
    auto *page = qobject_cast<HomeChannelListPage *>(menu->dequeueReusablePage(pageIdentifier()));
    if (!page)
        page = newPage();
    // Null before the categories are in or when the index is outside the list; the page is then
    // returned without being given a category.
    const InformCategoryDM *category =
        m_categoryCardDM ? ArrayGuard::objectAtIndex(m_categoryCardDM->list, index) : nullptr;
    if (category)
        page->setCategoryDM(*category);
    return page;
}
