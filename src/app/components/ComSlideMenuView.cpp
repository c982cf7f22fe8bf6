#include "app/components/ComSlideMenuView.h"

#include "app/components/ComSlideMenuDataSource.h"
#include "kit/ui/Theme.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

namespace {

constexpr qreal kSliderHeight = 2;
constexpr qreal kSliderWidth = 30;
// Matches the initial value of m_menuHeight in the class; change both together, or menuHeight()
// reports a height the bar does not have.
constexpr qreal kMenuHeight = 30;
constexpr qreal kItemSpacing = 18;
constexpr int kItemFontSize = 13;

} // namespace

ComSlideMenuView::ComSlideMenuView(QWidget *parent)
    : ui::View(parent) {
    createUI();
}

ComSlideMenuView::~ComSlideMenuView() {
    // The controller is created with this view as its parent and can outlast this part of the
    // object, so its back pointers are cleared first. It may also be gone already, which the
    // guarded pointer shows.
    if (m_magicController) {
        m_magicController->setDataSource(nullptr);
        m_magicController->setDelegate(nullptr);
    }
}

// Creates and styles the controller on first use and returns the same one after that; the other
// methods go through here rather than the member, so they never meet a null pointer. Should the
// controller be destroyed elsewhere, the next call makes a new one with the default look.
ui::PagedMenuController *ComSlideMenuView::magicController() {
    if (!m_magicController) {
        m_magicController = new ui::PagedMenuController(this);
        m_magicController->setDataSource(this);
        m_magicController->setDelegate(this);
        ui::PagedMenuBar *bar = m_magicController->menuBar();
        bar->setSliderHeight(kSliderHeight);
        bar->setSliderWidth(kSliderWidth);
        bar->setSeparatorHidden(true);
        bar->setItemSpacing(kItemSpacing);
        bar->setSliderColor(Theme::text());
        m_magicController->setMenuBarHeight(kMenuHeight);
        m_magicController->setMenuBarColor(Qt::white);
    }
    return m_magicController;
}

void ComSlideMenuView::createUI() {
    QWidget *menu = magicController()->view();
    menu->setParent(this);
    ui::AnchorLayout::make(menu, [&](ui::ConstraintMaker &m) { m.edges().equalTo(this); });
}

void ComSlideMenuView::setMenuHeight(qreal height) {
    m_menuHeight = height;
    magicController()->setMenuBarHeight(height);
}

void ComSlideMenuView::setScrollEnabled(bool enabled) {
    m_scrollEnabled = enabled;
    magicController()->setSwitchEnabled(enabled);
}

void ComSlideMenuView::reloadData() {
    magicController()->reloadData();
}

ui::ViewController *ComSlideMenuView::dequeueReusablePageWithIdentifier(const QString &identifier) {
    return magicController()->dequeueReusablePage(identifier);
}

QStringList ComSlideMenuView::menuTitles(ui::PagedMenuController *) {
    if (m_dataSource) {
        // An empty list is an answer and replaces the titles; only nullopt keeps the earlier ones.
        if (std::optional<QStringList> titles = m_dataSource->menuTitles(this))
            m_titles = *titles;
    }
    return m_titles;
}

ui::Button *ComSlideMenuView::menuItem(ui::PagedMenuController *menu, int index) {
    if (m_dataSource) {
        if (ui::Button *item = m_dataSource->menuItemAtIndex(this, index))
            return item;
    }
    // A dequeued button may still carry another entry's look, so every property is set again,
    // including the title for both states. An index past the titles gives an empty title.
    ui::Button *item = menu->menuBar()->dequeueReusableItem(kItemIdentifier);
    item->setTitleEdgeInsets(m_titleEdgeInsets);
    item->setTitleFont(Theme::regular(kItemFontSize));
    item->setTitleColor(Theme::secondaryText());
    item->setTitleColor(Theme::text(), ui::Button::Selected);
    item->setTitle(m_titles.value(index));
    item->setTitle(m_titles.value(index), ui::Button::Selected);
    return item;
}

ui::ViewController *ComSlideMenuView::pageAt(ui::PagedMenuController *, int index) {
    // Without a source there is no page to offer, and the controller receives null.
    return m_dataSource ? m_dataSource->viewControllerAtPage(this, index) : nullptr;
}

void ComSlideMenuView::didSelectItem(ui::PagedMenuController *, int index) {
    if (m_dataSource)
        m_dataSource->didSelectItemAtIndex(this, index);
}

void ComSlideMenuView::pageDidAppear(ui::PagedMenuController *, ui::ViewController *page,
                                     int index) {
    if (m_dataSource)
        m_dataSource->viewDidAppear(this, page, index);
}
