/*
 * Shows the card categories as paged strips under a header of its own, with the navigation bar
 * hidden. After the view loads, createUI() builds the header and hangs the menu below it, and
 * loadData() starts afterwards. pageAt() reuses or makes a page and gives it the category of its
 * index, which starts that page's own request. The appear and disappear methods work as a pair
 * through m_navigation, one hiding the bar and the other bringing it back.
 */
#include "card/CardViewController.h"

#include "app/search/CommonSearchVC.h"
#include "app/shell/LocalizedText.h"
#include "card/CardListViewController.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kSearchSize = 32;
constexpr qreal kMenuTop = 20;
// Untitled and titled items get the same two colours, so filling in a title changes no colour.
const CardMenuItems::Style kItemStyle{ui::Color::white(1, 0.5), Qt::white, ui::Color::white(1, 0.5),
                                      Qt::white};
} // namespace

void CardViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
    loadData();
}

void CardViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Kept for viewWillDisappear(), which uses this pointer instead of asking again; as a QPointer
    // it reads null once the navigation controller is deleted.
    m_navigation = navigationController();
    // After a presented screen closes, the bar is still hidden and the call is skipped.
    if (m_navigation && !m_navigation->isNavigationBarHidden())
        m_navigation->setNavigationBarHidden(true, animated);
}

void CardViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Popped or covered by a pushed screen; a presented screen keeps the bar hidden.
    if (m_navigation && m_navigation->topViewController() != this)
        m_navigation->setNavigationBarHidden(false, animated);
}

ui::Label *CardViewController::titleLabel() {
    // Made on first use and then kept, so repeated calls return the same label.
    if (!m_titleLabel) {
        m_titleLabel =
            UIKitFactory::labelWithText(LocalizedText(QStringLiteral("zu消费卡福利专区")),
                                        Qt::white, Theme::semibold(Theme::kTitleFontSize), view());
        m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    }
    return m_titleLabel;
}

ui::Button *CardViewController::searchBtn() {
    if (!m_searchBtn) {
        m_searchBtn = UIKitFactory::buttonWithImage(
            QStringLiteral("card_search"), {}, this, [this] { actionSearch(); }, view());
        m_searchBtn->setObjectName(QStringLiteral("searchBtn"));
    }
    return m_searchBtn;
}

void CardViewController::createUI() {
    ui::View *root = view();
    setBackgroupImage(ui::Image::named(QStringLiteral("card_list_bg")));

    m_backBtn = UIKitFactory::buttonWithImage(
        QStringLiteral("com_back_white"), {}, this, [this] { actionBack(); }, root);
    m_backBtn->setObjectName(QStringLiteral("backBtn"));
    // The image sets the button's width, while its height is that of a navigation bar.
    const qreal backWidth = m_backBtn->imageSize().width();
    ui::AnchorLayout::make(m_backBtn, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(root).offset(ui::Screen::kStatusBarHeight);
        m.left().equalTo(root).offset(Theme::kSideInset);
        m.height().equalTo(ui::Screen::kNavigationBarHeight);
        m.width().equalTo(backWidth);
    });
    // The title and the search button are centred on m_backBtn, so it has to exist before these
    // constraints are made.
    ui::AnchorLayout::make(titleLabel(), [&](ui::ConstraintMaker &m) {
        m.centerX().equalTo(root);
        m.centerY().equalTo(m_backBtn);
    });
    ui::AnchorLayout::make(searchBtn(), [&](ui::ConstraintMaker &m) {
        m.size().equalTo(QSizeF(kSearchSize, kSearchSize));
        m.centerY().equalTo(m_backBtn);
        m.right().equalTo(root).offset(-Theme::kSideInset);
    });

    ui::PagedMenuController *menu = makeMenu(kItemStyle);
    ui::View *menuView = menu->view();
    menuView->setParent(root);
    menuView->show();
    ui::AnchorLayout::make(menuView, [&](ui::ConstraintMaker &m) {
        // m_titleLabel is read directly here, which works because titleLabel() has already created
        // it above.
        m.top().equalTo(ui::Anchor::bottom(m_titleLabel)).offset(kMenuTop);
        m.left().right().bottom().equalTo(root);
    });
    menu->reloadDataToPage(int(curPage()));
}

ui::ViewController *CardViewController::pageAt(ui::PagedMenuController *menu, int index) {
    auto *page = menu->dequeueReusablePage<CardListViewController>();
    if (!page)
        page = new CardListViewController;
    // Setting the category makes the page load at once; an index outside cardDM() skips that.
    if (const InformCategoryDM *category = ArrayGuard::objectAtIndex(cardDM(), index))
        page->setDmCategory(*category);
    return page;
}

void CardViewController::actionBack() {
    // Without a navigation controller the back button does nothing.
    if (ui::NavigationController *nav = navigationController())
        nav->popViewController(true);
}

void CardViewController::actionSearch() {
    ui::ViewController *search = CommonSearchVC::makePresentable();
    // A search screen that could not be presented is deleted here, as nothing is going to show it.
    if (!presentViewController(search, true))
        search->deleteLater();
}
