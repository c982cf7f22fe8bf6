/*
 * Hosts a paged menu over the whole view and feeds it titles and items from one list of category
 * names. Loading the view runs the channel's createUI() and then its loadData(). The names go
 * through setTitlesOf() into m_titles, which the menu reads back through the data source calls.
 */
#include "channel/ChannelMenuScreen.h"

#include "app/content/InformCategoryParam.h"
#include "channel/ChannelMenu.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/paging/PagedMenuController.h"

namespace {} // namespace

ChannelMenuScreen::ChannelMenuScreen(QObject *parent)
    : BaseViewController(parent) {}

// The menu is a child object and outlives this destructor's body, so it is detached first and
// cannot call back into a screen that is half gone. It is null if createMenu() never ran.
ChannelMenuScreen::~ChannelMenuScreen() {
    if (m_magicController) {
        m_magicController->setDataSource(nullptr);
        m_magicController->setDelegate(nullptr);
    }
}

void ChannelMenuScreen::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
    loadData(false);
}

// Call it once: the destructor detaches just the menu that m_magicController holds.
void ChannelMenuScreen::createMenu(qreal barHeight,
                                   const std::function<void(ui::PagedMenuController *)> &style) {
    m_magicController = new ui::PagedMenuController(this);
    m_magicController->setDataSource(this);
    m_magicController->setDelegate(this);
    ChannelMenu::styleBar(m_magicController, barHeight);
    // Runs after the shared look, so the channel's own settings win.
    if (style)
        style(m_magicController);
    addChildViewController(m_magicController);
    ui::View *root = view();
    QWidget *menu = m_magicController->view();
    menu->setParent(root);
    ui::AnchorLayout::make(menu, [root](ui::ConstraintMaker &m) { m.edges().equalTo(root); });
}

void ChannelMenuScreen::requestCategories(
    const InformCategoryParam &param,
    std::function<void(const InformCategoryResult &)> onCategories) {
    SessionRequest::postWithParam<InformCategoryResponse>(
        param, InformCategoryParam::kPath,
        [this, onCategories =
                   std::move(onCategories)](const std::optional<QZError> &error,
                                            const std::optional<InformCategoryResponse> &response) {
            if (ResponseToast::handle(view(), error, response))
                onCategories(response->data);
        },
        this);
}

// Clears first, so a second answer replaces the names instead of adding to them. Every category
// adds a title, even an empty one, which keeps title i matched to category i. The menu is not
// reloaded here; that is left to the caller.
void ChannelMenuScreen::setTitlesOf(const QList<InformCategoryDM> &categories) {
    m_titles.clear();
    for (const InformCategoryDM &category : categories)
        m_titles.append(category.name);
}

ui::ViewController *
ChannelMenuScreen::dequeueReusablePageWithIdentifier(const QString &identifier) {
    return m_magicController ? m_magicController->dequeueReusablePage(identifier) : nullptr;
}

QStringList ChannelMenuScreen::menuTitles(ui::PagedMenuController *) {
    return m_titles;
}

ui::Button *ChannelMenuScreen::menuItem(ui::PagedMenuController *menu, int index) {
    return ChannelMenu::menuItem(menu, m_titles, index);
}

void ChannelMenuScreen::pageDidAppear(ui::PagedMenuController *menu, ui::ViewController *,
                                      int index) {
    ChannelMenu::markSelected(menu, index);
}
