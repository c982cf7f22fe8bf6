/*
 * Shows the user's coupons on two menu pages, one for received and one for expired coupons.
 * createUI() gives the menu its data source, delegate, bar style and place in the view, then loads
 * it at the current page; menuItem() supplies the titles and pageAt() the pages. No data is
 * requested here. Indexes 0 and 1 mean the same in titles() and pageAt(), so the two must change
 * together.
 */
#include "card/MoreCouponController.h"

#include "app/shell/LocalizedText.h"
#include "card/MoreCouponListController.h"
#include "kit/ui/Theme.h"
#include "kit/widgets/PagedMenuStyle.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/paging/PagedMenuController.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/View.h"

namespace {
// The last value reaches CardMenuItems::item() as the title's top inset.
const CardMenuItems::Style kItemStyle{Theme::tabTitle(), Theme::darkTitle(), Theme::tabTitle(),
                                      Theme::darkTitle(), Theme::kMenuTitleLift};
} // namespace

MoreCouponController::MoreCouponController(QObject *parent)
    : BaseViewController(parent) {}

MoreCouponController::~MoreCouponController() = default;

const QStringList &MoreCouponController::titles() {
    // Filled on the first call and then kept.
    if (m_titles.isEmpty())
        m_titles = {LocalizedText(QStringLiteral("已领取")),
                    LocalizedText(QStringLiteral("已过期"))};
    return m_titles;
}

void MoreCouponController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void MoreCouponController::createUI() {
    navigationItem()->setTitle(LocalizedText(QStringLiteral("我的优惠券")));
    m_menu = new ui::PagedMenuController(this);
    m_menu->setObjectName(QStringLiteral("couponMenu"));
    m_menu->setDataSource(this);
    m_menu->setDelegate(this);
    m_menu->setMenuBarHeight(Theme::kMenuBarHeight);
    m_menu->setMenuBarColor(Qt::white);
    ui::PagedMenuBar *bar = m_menu->menuBar();
    PagedMenuStyle::applySlider(bar, PagedMenuStyle::Kind::Tab);
    bar->setLayoutStyle(ui::PagedMenuBar::LayoutStyle::EqualWidth);
    ui::View *menuView = m_menu->view();
    menuView->setParent(view());
    menuView->show();
    ui::AnchorLayout::make(menuView, [&](ui::ConstraintMaker &m) { m.edges().equalTo(view()); });
    // Comes last, so that the data source and delegate set above are there to answer.
    m_menu->reloadDataToPage(int(m_curPage));
}

ui::ViewController *MoreCouponController::dequeueReusablePage(const QString &identifier) {
    return m_menu ? m_menu->dequeueReusablePage(identifier) : nullptr;
}

ui::Button *MoreCouponController::menuItem(ui::PagedMenuController *menu, int index) {
    return CardMenuItems::item(menu->menuBar(), titles(), index, kItemStyle);
}

ui::ViewController *MoreCouponController::pageAt(ui::PagedMenuController *menu, int index) {
    // Every index but 0 gets the expired page; the two classes are reused separately by type.
    if (index == 0) {
        if (auto *page = menu->dequeueReusablePage<MoreReceivedController>())
            return page;
        return new MoreReceivedController;
    }
    if (auto *page = menu->dequeueReusablePage<MoreExpiredViewController>())
        return page;
    return new MoreExpiredViewController;
}

void MoreCouponController::pageDidAppear(ui::PagedMenuController *menu, ui::ViewController *, int) {
    // Items made earlier still have the font of the old selection: moving from 0 to 1, item 1
    // turns medium and item 0 regular.
    CardMenuItems::applyFonts(menu->menuBar());
}
