/*
 * Shows a paged menu with three fixed tabs and lays a back button over it. viewDidLoad runs
 * createUI, which registers this object as the menu's data source and delegate and then reloads
 * it, so the menu can ask back for titles, bar items and pages by index. The title list and the
 * back button are made on first use and kept. The appear and disappear hooks hide and restore the
 * navigation bar, sharing a weak pointer to the navigation controller.
 */
#include "profile/favourites/MoreCollectionController.h"

#include "app/shell/LocalizedText.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/views/Button.h"
#include "profile/favourites/MoreArticleCollectionController.h"
#include "profile/favourites/MoreExhCollectionController.h"
#include "profile/favourites/MoreMenuItem.h"
#include "profile/favourites/MoreTranCollectionController.h"

namespace {

constexpr qreal kBarHeight = 70;
constexpr int kMenuTop = 10;
constexpr int kReturnLeft = 15;
constexpr int kReturnTop = 39;

// Prefers a page of the wanted type that the menu has set aside for reuse. A new page gets no
// parent here, so the menu it is returned to has to take it over.
template <class Page> Page *reusedOrNew(ui::PagedMenuController *menu) {
    if (Page *page = menu->dequeueReusablePage<Page>())
        return page;
    return new Page;
}

} // namespace

MoreCollectionController::MoreCollectionController(QObject *parent)
    : BaseViewController(parent) {}

MoreCollectionController::~MoreCollectionController() = default;

void MoreCollectionController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void MoreCollectionController::createUI() {
    ui::View *root = view();
    m_magicController = new ui::PagedMenuController(this);
    m_magicController->setObjectName(QStringLiteral("magicController"));
    MoreMenuItem::configure(m_magicController, Qt::white, kBarHeight);
    m_magicController->menuBar()->setLayoutStyle(ui::PagedMenuBar::LayoutStyle::EqualWidth);
    // Both must be set before reloadData below, which makes the menu ask for its titles and pages.
    m_magicController->setDataSource(this);
    m_magicController->setDelegate(this);
    addChildViewController(m_magicController);
    ui::View *menuView = m_magicController->view();
    root->addSubview(menuView);
    ui::AnchorLayout::make(menuView, [root](ui::ConstraintMaker &make) {
        make.left().right().bottom().equalTo(root);
        make.top().equalTo(root).offset(kMenuTop);
    });
    m_magicController->reloadData();
    m_magicController->switchToPage(m_curPage, false);

    ui::Button *back = returnBtn();
    root->addSubview(back);
    // The menu view covers the root from 10 downwards, so the button at (15, 39) lies inside its
    // area. Raising it keeps it visible and clickable.
    back->raise();
    ui::AnchorLayout::make(back, [root](ui::ConstraintMaker &make) {
        make.left().equalTo(root).offset(kReturnLeft);
        make.top().equalTo(root).offset(kReturnTop);
    });
}

// The order is tied to the indexes in pageAt: a title moved here needs its case moved there. The
// texts are localized once, on the first call, and stay as they are for the life of the screen.
const QStringList &MoreCollectionController::titles() {
    if (m_titles.isEmpty()) {
        m_titles = {LocalizedText(QStringLiteral("展会展馆")),
                    LocalizedText(QStringLiteral("翻译聘请")),
                    LocalizedText(QStringLiteral("文章内容"))};
    }
    return m_titles;
}

ui::Button *MoreCollectionController::returnBtn() {
    if (!m_returnBtn) {
        m_returnBtn = UIKitFactory::buttonWithImage(
            QStringLiteral("all_return"), QString(), this, [this] { actionReturn(); }, view());
        m_returnBtn->setObjectName(QStringLiteral("returnBtn"));
    }
    return m_returnBtn;
}

void MoreCollectionController::actionReturn() {
    if (ui::NavigationController *nav = navigationController())
        nav->popViewController(true);
}

void MoreCollectionController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Remembered so that viewWillDisappear restores the bar on the controller it was hidden on.
    // The QPointer turns null if that controller is destroyed first.
    m_navigation = navigationController();
    if (m_navigation && !m_navigation->isNavigationBarHidden())
        m_navigation->setNavigationBarHidden(true, animated);
}

void MoreCollectionController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Another tab or a presented screen keeps the bar hidden; a push or a pop brings it back.
    if (m_navigation && m_navigation->topViewController() != this)
        m_navigation->setNavigationBarHidden(false, animated);
}

// Empty until createUI has made the menu, since the base class may ask earlier.
QList<ui::ViewController *> MoreCollectionController::appearanceChildren() const {
    if (m_magicController)
        return {m_magicController};
    return {};
}

QStringList MoreCollectionController::menuTitles(ui::PagedMenuController *) {
    return titles();
}

ui::Button *MoreCollectionController::menuItem(ui::PagedMenuController *menu, int index) {
    return MoreMenuItem::item(menu, titles(), index);
}

// Index 2 and any unexpected index fall to the articles page, so the menu does not get a null
// page.
ui::ViewController *MoreCollectionController::pageAt(ui::PagedMenuController *menu, int index) {
    switch (index) {
    case 0:
        return reusedOrNew<MoreExhCollectionController>(menu);
    case 1:
        return reusedOrNew<MoreTranCollectionController>(menu);
    default:
        return reusedOrNew<MoreArticleCollectionController>(menu);
    }
}
