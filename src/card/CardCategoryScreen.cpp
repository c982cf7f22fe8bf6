/*
 * Loads the card categories and feeds them to a paged menu. makeMenu creates the menu with this
 * object as its data source and delegate; loadData stores the answer and reloads the menu, which
 * then asks back for titles and items. The title list is the state both sides share.
 */
#include "card/CardCategoryScreen.h"

#include "app/content/InformCategoryParam.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/Theme.h"
#include "kit/widgets/PagedMenuStyle.h"
#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/views/Color.h"

namespace {
constexpr qint64 kCardSeat = 5;
} // namespace

CardCategoryScreen::CardCategoryScreen(QObject *parent)
    : BaseViewController(parent) {}

CardCategoryScreen::~CardCategoryScreen() = default;

// The item style is kept because the items are not built here but later, in menuItem, when the
// menu asks for them.
ui::PagedMenuController *CardCategoryScreen::makeMenu(const CardMenuItems::Style &itemStyle) {
    m_itemStyle = itemStyle;
    m_menu = new ui::PagedMenuController(this);
    m_menu->setObjectName(QStringLiteral("cardMenu"));
    m_menu->setDataSource(this);
    m_menu->setDelegate(this);
    m_menu->setMenuBarHeight(Theme::kCompactMenuBarHeight);
    m_menu->setMenuBarColor(Qt::transparent);
    ui::PagedMenuBar *bar = m_menu->menuBar();
    bar->setBackgroundColor(Qt::transparent);
    PagedMenuStyle::applySlider(bar, PagedMenuStyle::Kind::Compact);
    bar->setLayoutStyle(ui::PagedMenuBar::LayoutStyle::TextWidth);
    return m_menu;
}

// Gives null until makeMenu has run, so callers must be ready to create a page themselves.
ui::ViewController *CardCategoryScreen::dequeueReusablePage(const QString &identifier) {
    return m_menu ? m_menu->dequeueReusablePage(identifier) : nullptr;
}

// The flag is ignored; each call sends a new request. A failed answer goes to ResponseToast and
// leaves the earlier categories and titles in place.
void CardCategoryScreen::loadData(bool) {
    InformCategoryParam param;
    param.seat_id = kCardSeat;
    SessionRequest::postWithParam<InformCategoryResponse>(
        param, InformCategoryParam::kPath,
        [this](const std::optional<QZError> &error,
               const std::optional<InformCategoryResponse> &response) {
            if (!ResponseToast::handle(view(), error, response))
                return;
            m_categoryCardDM = response->data;
            m_cardDM = response->data.list;
            m_titles.clear();
            // One title per category, so titles and pages keep the same index.
            for (const InformCategoryDM &category : std::as_const(m_cardDM))
                m_titles.append(category.name);
            // The menu reads the titles during the reload, so they must be complete by now.
            // Without a menu the data is simply kept for later.
            if (m_menu)
                m_menu->reloadData();
        },
        this);
}

ui::Button *CardCategoryScreen::menuItem(ui::PagedMenuController *menu, int index) {
    return CardMenuItems::item(menu->menuBar(), m_titles, index, m_itemStyle);
}

// Runs after each page change, so that the fonts of the bar's items can follow the new selection.
void CardCategoryScreen::pageDidAppear(ui::PagedMenuController *menu, ui::ViewController *, int) {
    CardMenuItems::applyFonts(menu->menuBar());
}
