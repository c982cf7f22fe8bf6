/*
 * Lays out a tall dark header with a menu card overlapping its lower edge inside one scrolling
 * area, and fills the card with the menu rows. createUI builds the views before setupData hands
 * the rows to the table. When signed in, a refresh header drives loadData; a good reply updates
 * the header view and rebuilds the rows. Rows other than the language one decide at each tap
 * between their screen and the login view. The navigation bar stays hidden while the screen shows.
 */
#include "profile/MoreViewController.h"

#include "app/session/AccountManager.h"
#include "app/session/MorePersonalResp.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "app/shell/LocalizedText.h"
#include "card/MoreCouponController.h"
#include "kit/net/BaseParam.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/QZTableView.h"
#include "kit/ui/Theme.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "profile/MoreFormKit.h"
#include "profile/MoreHeaderView.h"
#include "profile/MoreLanguageController.h"
#include "profile/MoreSettingVC.h"
#include "profile/favourites/MoreCollectionController.h"

#include <QEvent>
#include <QPointer>

namespace {

const QColor kHeaderColor = ui::Color::rgb(26, 38, 51);
constexpr qreal kHeaderHeightRatio = 0.4; // of the screen's height
// createUI adds this back into the header's safe top, so the frame and that value have to change
// together.
constexpr qreal kHeaderAbove = 20;        // the header starts this far above the content
constexpr qreal kCardOverlap = 30;
constexpr qreal kCardCorner = 8;
// Has to equal the number of rows setupData makes: the card's height comes from it, and the table
// neither scrolls nor draws outside its bounds, so a fifth row would be cut off.
constexpr int kRowCount = 4;
constexpr qreal kCardBottom = 20;

const QString kViewPath = QStringLiteral("usermember/user-api/view");

std::shared_ptr<QZTableCellItem> menuRow(const QString &text, const QString &icon) {
    auto item = QZTableCellItem::tableItemWithTitle(LocalizedText(text), icon);
    // The same height that placeContent multiplies by kRowCount; with another one the card would
    // not end at its last row.
    item->cellHeight = MoreFormKit::kRowHeight;
    item->cfgTitle.color = Theme::detailText();
    item->cfgTitle.font = Theme::regular(Theme::kBodyFontSize);
    return item;
}

// A row that opens its screen only for a tap made while signed in; otherwise the login gate.
void gate(QZTableCellItem *item, std::function<ui::ViewController *()> target) {
    // The closure is stored in the item itself, so it holds a plain pointer; a shared_ptr to the
    // item would form a cycle and never let it go. The sign-in state is asked at every tap, so a
    // login or logout counts without rebuilding the rows.
    item->cellClick = [item, target = std::move(target)] {
        if (AccountManager::isNeedLogin()) {
            // An earlier tap made while signed in has left its target here; without the reset it
            // would still be set after a logout.
            item->targetVC = nullptr;
            AccountManager::showLoginView();
        } else {
            // Copied, not moved, so that the next tap finds the target again.
            item->targetVC = target;
        }
    };
}

} // namespace

void MoreViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
    setupData();
}

void MoreViewController::createUI() {
    ui::View *root = view();
    root->setObjectName(QStringLiteral("moreView"));

    m_bgScrollView = new ui::ScrollView(root);
    m_bgScrollView->setObjectName(QStringLiteral("bgScrollView"));
    m_bgScrollView->setAlwaysBounceVertical(true);
    m_bgScrollView->setScrollEnabled(true);
    m_bgScrollView->setBackgroundColor(Theme::paleGrey());
    ui::AnchorLayout::make(m_bgScrollView,
                           [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });

    m_vHeader = new MoreHeaderView(m_bgScrollView);
    m_vHeader->setBackgroundColor(kHeaderColor);
    // At rest the header starts above the screen's top, which the status bar covers.
    m_vHeader->setRestingSafeTop(ui::Screen::kStatusBarHeight + kHeaderAbove);
    m_bgScrollView->addContentSubview(m_vHeader, QRectF());

    m_tableView = new QZTableView(m_bgScrollView);
    m_tableView->setObjectName(QStringLiteral("moreMenuTable"));
    m_tableView->setBackgroundColor(Qt::white);
    m_tableView->setClipsToBounds(true);
    m_tableView->setCornerRadius(kCardCorner);
    m_tableView->setScrollEnabled(false);
    m_bgScrollView->addContentSubview(m_tableView, QRectF());

    // Installed once the header and the table exist, because a resize leads straight to
    // placeContent, which frames both.
    m_bgScrollView->installEventFilter(this);
    placeContent();

    if (!AccountManager::isNeedLogin()) {
        // The closure stays with the refresh header, so it checks that this screen still exists
        // before loading.
        QPointer<MoreViewController> self(this);
        m_bgScrollView->setRefreshHeader(LocalizedRefreshHeader::make([self] {
            if (self)
                self->loadData();
        }));
        // viewDidLoad makes no loadData call of its own; the first load is left to the header
        // started here.
        m_bgScrollView->refreshHeader()->beginRefreshing();
    }
}

// Works out both frames from the screen's height and the scroll view's present width. With a
// screen 800 high the header is 800 * 0.4 = 320 tall and runs from -20 to 300, the card starts at
// 300 - 30 = 270, and the content ends 20 below the card.
void MoreViewController::placeContent() {
    const qreal width = m_bgScrollView->width();
    const qreal headerHeight = ui::Screen::kHeight * kHeaderHeightRatio;
    const QRectF header(0, -kHeaderAbove, width, headerHeight);
    const QRectF card(Theme::kSideInset, header.bottom() - kCardOverlap,
                      width - 2 * Theme::kSideInset, MoreFormKit::kRowHeight * kRowCount);
    m_bgScrollView->setContentFrame(m_vHeader, header);
    m_bgScrollView->setContentFrame(m_tableView, card);
    m_bgScrollView->setContentSize(QSizeF(width, card.bottom() + kCardBottom));
}

// Only listens: the event goes on to the base class in either case.
bool MoreViewController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_bgScrollView && event->type() == QEvent::Resize)
        placeContent();
    return BaseViewController::eventFilter(watched, event);
}

// Makes a new section and new rows on each call, so it can run again after a profile reply.
void MoreViewController::setupData() {
    m_secSetting = std::make_shared<QZTableSection>();
    m_secSetting->footerHeight = 0;

    auto language = menuRow(QStringLiteral("语言设置"), QStringLiteral("more_language"));
    // Set once and without the gate, so the language screen also opens while signed out.
    language->targetVC = [] { return new MoreLanguageController; };
    auto collect = menuRow(QStringLiteral("我的收藏"), QStringLiteral("home_collect"));
    gate(collect.get(), [] { return new MoreCollectionController; });
    auto coupon = menuRow(QStringLiteral("我的优惠券"), QStringLiteral("more_coupon"));
    gate(coupon.get(), [] { return new MoreCouponController; });
    auto setting = menuRow(QStringLiteral("系统设置"), QStringLiteral("more_setting"));
    gate(setting.get(), [] { return new MoreSettingVC; });

    m_secSetting->cellItems = {language, collect, coupon, setting};
    m_tableView->setData({m_secSetting});
}

void MoreViewController::loadData(bool) {
    SessionRequest::postWithParam<MorePersonalResp>(
        BaseParam{}, kViewPath,
        [this](const std::optional<QZError> &error, const std::optional<MorePersonalResp> &reply) {
            // True has to mean that a reply is there, as it is read without a further check. On
            // failure the former profile and rows stay.
            if (ResponseToast::handle(view(), error, reply)) {
                m_dmInfo = reply->data;
                m_vHeader->setDmInfo(m_dmInfo);
                setupData();
            }
            // Reached after success and failure alike, so the refresh ends either way. A screen
            // built while signed out has no header, yet loadData is public and can still be called
            // on it.
            if (ui::RefreshHeader *header = m_bgScrollView->refreshHeader())
                header->endRefreshing();
        },
        this);
}

void MoreViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    ui::NavigationController *nav = navigationController();
    // Needed on every appearance, because viewWillDisappear may have brought the bar back for a
    // pushed screen.
    if (nav && !nav->isNavigationBarHidden())
        nav->setNavigationBarHidden(true, animated);
}

void MoreViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // A screen pushed over this one gets the bar back; a tab switch keeps it hidden.
    ui::NavigationController *nav = navigationController();
    // Tells the two cases apart: after a push the top is already the new screen, after a tab
    // switch it is still this one.
    if (nav && nav->topViewController() != this)
        nav->setNavigationBarHidden(false, animated);
}
