#include "channel/HomeChannelTabsController.h"

#include "app/components/ComSearchView.h"
#include "app/content/InformCategoryParam.h"
#include "app/search/CommonSearchVC.h"
#include "app/shell/LocalizedText.h"
#include "channel/ChannelMenu.h"
#include "channel/HomeChannelListPage.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"

#include <QPointer>

namespace {
constexpr qint64 kChannelSeat = 1;
constexpr qreal kBarHeight = 62;
const QRect kSearchFrame(30, 0, ui::Screen::kWidth - 100, 44);
const QString kCategoryPath = QStringLiteral("information/information-category-api/index");
} // namespace

HomeChannelTabsController::HomeChannelTabsController(QObject *parent)
    : BaseViewController(parent) {}

HomeChannelTabsController::~HomeChannelTabsController() {
    if (m_magicController) {
        m_magicController->setDataSource(nullptr);
        m_magicController->setDelegate(nullptr);
    }
}

void HomeChannelTabsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
    loadData();
}

void HomeChannelTabsController::createUI() {
    m_vSearch = new ComSearchView;
    m_vSearch->setObjectName(QStringLiteral("vSearch"));
    m_vSearch->setGeometry(kSearchFrame);
    m_vSearch->setPlaceholder(LocalizedText(QStringLiteral("搜索美食/酒店/景点等")));
    QPointer<HomeChannelTabsController> self(this);
    m_vSearch->setBeginEditing([self](ui::TextField *) {
        if (self)
            self->actionSearch();
        return false;
    });
    navigationItem()->setTitleView(m_vSearch);

    m_magicController = new ui::PagedMenuController(this);
    m_magicController->setDataSource(this);
    m_magicController->setDelegate(this);
    ChannelMenu::styleBar(m_magicController, kBarHeight);
    m_magicController->setSwitchStyle(menuSwitchStyle());
    addChildViewController(m_magicController);
    ui::View *root = view();
    QWidget *menu = m_magicController->view();
    menu->setParent(root);
    ui::AnchorLayout::make(menu, [root](ui::ConstraintMaker &m) { m.edges().equalTo(root); });
    m_magicController->reloadData();
    m_magicController->switchToPage(m_curPage, false);
}

void HomeChannelTabsController::loadData(bool) {
    InformCategoryParam param;
    param.seat_id = kChannelSeat;
    param.is_app = 1;
    param.pid = m_categoryDM.idValue();
    SessionRequest::postWithParam<InformCategoryResponse>(
        param, kCategoryPath,
        [this](const std::optional<QZError> &error,
               const std::optional<InformCategoryResponse> &response) {
            if (!ResponseToast::handle(view(), error, response))
                return;
            m_categoryCardDM = response->data;
            m_cardDM = response->data.list;
            m_titles.clear();
            for (const InformCategoryDM &category : std::as_const(m_cardDM))
                m_titles.append(category.name);
            m_magicController->reloadData();
        },
        this);
}

void HomeChannelTabsController::actionSearch() {
    presentViewController(CommonSearchVC::makePresentable(), true);
}

ui::ViewController *
HomeChannelTabsController::dequeueReusablePageWithIdentifier(const QString &identifier) {
    return m_magicController ? m_magicController->dequeueReusablePage(identifier) : nullptr;
}

QStringList HomeChannelTabsController::menuTitles(ui::PagedMenuController *) {
    return m_titles;
}

ui::Button *HomeChannelTabsController::menuItem(ui::PagedMenuController *menu, int index) {
    return ChannelMenu::menuItem(menu, m_titles, index);
}

ui::ViewController *HomeChannelTabsController::pageAt(ui::PagedMenuController *menu, int index) {
    auto *page = qobject_cast<HomeChannelListPage *>(menu->dequeueReusablePage(pageIdentifier()));
    if (!page)
        page = newPage();
    const InformCategoryDM *category =
        m_categoryCardDM ? ArrayGuard::objectAtIndex(m_categoryCardDM->list, index) : nullptr;
    if (category)
        page->setCategoryDM(*category);
    return page;
}

void HomeChannelTabsController::pageDidAppear(ui::PagedMenuController *menu, ui::ViewController *,
                                              int index) {
    ChannelMenu::markSelected(menu, index);
}
