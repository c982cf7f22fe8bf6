#include "channel/HomePhoneController.h"

#include "app/content/InformCategoryParam.h"
#include "app/shell/LocalizedText.h"
#include "channel/ChannelMenu.h"
#include "channel/HomePhoneCardController.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/PagedMenuController.h"

namespace {
constexpr qint64 kPhoneCardSeat = 7;
constexpr qreal kBarHeight = 50;
const QString kCategoryPath = QStringLiteral("information/information-category-api/index");
} // namespace

HomePhoneController::HomePhoneController(QObject *parent)
    : BaseViewController(parent) {}

HomePhoneController::~HomePhoneController() {
    if (m_magicController) {
        m_magicController->setDataSource(nullptr);
        m_magicController->setDelegate(nullptr);
    }
}

void HomePhoneController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
    loadData();
}

void HomePhoneController::createUI() {
    setTitle(LocalizedText(QStringLiteral("特惠手机卡")));
    m_magicController = new ui::PagedMenuController(this);
    m_magicController->setDataSource(this);
    m_magicController->setDelegate(this);
    ChannelMenu::styleBar(m_magicController, kBarHeight);
    m_magicController->menuBar()->setLayoutStyle(ui::PagedMenuBar::LayoutStyle::EqualWidth);
    addChildViewController(m_magicController);
    ui::View *root = view();
    QWidget *menu = m_magicController->view();
    menu->setParent(root);
    ui::AnchorLayout::make(menu, [root](ui::ConstraintMaker &m) { m.edges().equalTo(root); });
    m_magicController->reloadData();
}

void HomePhoneController::loadData(bool) {
    InformCategoryParam param;
    param.seat_id = kPhoneCardSeat;
    SessionRequest::postWithParam<InformCategoryResponse>(
        param, kCategoryPath,
        [this](const std::optional<QZError> &error,
               const std::optional<InformCategoryResponse> &response) {
            if (!ResponseToast::handle(view(), error, response))
                return;
            m_category = response->data.list;
            m_titles.clear();
            for (const InformCategoryDM &category : std::as_const(m_category))
                m_titles.append(category.name);
            m_magicController->reloadData();
            m_magicController->switchToPage(m_curPage, false);
        },
        this);
}

ui::ViewController *
HomePhoneController::dequeueReusablePageWithIdentifier(const QString &identifier) {
    return m_magicController ? m_magicController->dequeueReusablePage(identifier) : nullptr;
}

QStringList HomePhoneController::menuTitles(ui::PagedMenuController *) {
    return m_titles;
}

ui::Button *HomePhoneController::menuItem(ui::PagedMenuController *menu, int index) {
    return ChannelMenu::menuItem(menu, m_titles, index);
}

ui::ViewController *HomePhoneController::pageAt(ui::PagedMenuController *menu, int index) {
    auto *page = menu->dequeueReusablePage<HomePhoneCardController>();
    if (!page)
        page = new HomePhoneCardController;
    if (const InformCategoryDM *category = ArrayGuard::objectAtIndex(m_category, index))
        page->setDmCategory(*category);
    return page;
}

void HomePhoneController::pageDidAppear(ui::PagedMenuController *menu, ui::ViewController *,
                                        int index) {
    ChannelMenu::markSelected(menu, index);
}
