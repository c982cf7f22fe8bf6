/*
 * Shows a paged menu that has one title and one list page per category. The menu is built empty,
 * then a single request fetches the categories, and its reply stores them and reloads the menu.
 * The menu calls back into this class for titles, buttons and pages, while subclasses decide the
 * request, the menu's style and the kind of page.
 */
#include "profile/favourites/MoreCategoryCollectionController.h"

#include "app/content/InformCategoryParam.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/Theme.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/NavigationItem.h"
#include "profile/favourites/MoreMenuItem.h"

MoreCategoryCollectionController::MoreCategoryCollectionController(QObject *parent)
    : BaseViewController(parent) {}

MoreCategoryCollectionController::~MoreCategoryCollectionController() = default;

void MoreCategoryCollectionController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The reply reloads m_magicController, so the menu has to exist before the request goes out.
    createUI();
    loadData();
}

void MoreCategoryCollectionController::createUI() {
    ui::View *root = view();
    navigationItem()->setTitle(LocalizedText(QStringLiteral("我的收藏")));
    root->setBackgroundColor(Theme::paleGrey());
    m_magicController = new ui::PagedMenuController(this);
    m_magicController->setObjectName(QStringLiteral("magicController"));
    MoreMenuItem::configure(m_magicController, Theme::paleGrey(), Theme::kMenuBarHeight);
    m_magicController->menuBar()->setLayoutStyle(menuLayoutStyle());
    // Set before the reload below, which needs a source to ask for titles and pages.
    m_magicController->setDataSource(this);
    m_magicController->setDelegate(this);
    addChildViewController(m_magicController);
    ui::View *menuView = m_magicController->view();
    root->addSubview(menuView);
    ui::AnchorLayout::make(menuView,
                           [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });
    m_magicController->reloadData();
    m_magicController->switchToPage(m_curPage, false);
}

void MoreCategoryCollectionController::loadData() {
    m_isLoading = true;
    QPointer<MoreCategoryCollectionController> self(this);
    SessionRequest::postWithParam<InformCategoryResponse>(
        categoryParam(), InformCategoryParam::kPath,
        [self](const std::optional<QZError> &error,
               const std::optional<InformCategoryResponse> &response) {
            if (!self)
                return;
            if (ResponseToast::handle(self->view(), error, response))
                self->applyCategories(response->data);
            // Cleared on failure too; the titles and pages then stay as they were.
            self->m_isLoading = false;
        },
        this);
}

// Stores categories and titles before the reload, because menuTitles and pageAt read them. The
// names "A", "" and "C" give three titles, so index 2 is C in both lists; without the empty one,
// C's title would sit at index 1 over the nameless category's page.
void MoreCategoryCollectionController::applyCategories(const InformCategoryResult &result) {
    m_categoryCardDM = result;
    m_cardDM = result.list;
    // One title per category, also for one without a name: page i lists category i.
    m_titles.clear();
    // as_const keeps the loop from detaching the list, which shares its data with the result it
    // was copied from.
    for (const InformCategoryDM &category : std::as_const(m_cardDM))
        m_titles.append(category.name);
    m_magicController->reloadData();
}

ui::ViewController *
MoreCategoryCollectionController::dequeueReusablePageWithIdentifier(const QString &identifier) {
    // The menu is null until createUI has run.
    return m_magicController ? m_magicController->dequeueReusablePage(identifier) : nullptr;
}

QList<ui::ViewController *> MoreCategoryCollectionController::appearanceChildren() const {
    if (m_magicController)
        return {m_magicController};
    return {};
}

QStringList MoreCategoryCollectionController::menuTitles(ui::PagedMenuController *) {
    return m_titles;
}

ui::Button *MoreCategoryCollectionController::menuItem(ui::PagedMenuController *menu, int index) {
    return MoreMenuItem::item(menu, m_titles, index);
}

ui::ViewController *MoreCategoryCollectionController::pageAt(ui::PagedMenuController *menu,
                                                             int index) {
    // A page that comes from the pool may carry another category, so the right one is handed over
    // before the menu gets the page. With no category at the index the page goes out as it came.
    ui::ViewController *page = listPage(menu, index);
    if (const InformCategoryDM *category = ArrayGuard::objectAtIndex(m_categoryCardDM.list, index))
        setPageCategory(page, *category);
    return page;
}
