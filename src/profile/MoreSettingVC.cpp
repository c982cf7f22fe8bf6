/*
 * Lists the settings rows, keeps them in step with the system and carries out cache clearing and
 * logout. viewDidLoad subscribes to application state changes, creates the table and fills it;
 * each return to the active state then builds the rows anew, reading the push permission and the
 * cache size again. Because rows can be replaced while a sheet is open, the cache row's handlers
 * hold weak references and check them before they write. Logout clears the stored credentials,
 * resets the navigation, rebuilds the application's root and asks for login, in that order.
 */
#include "profile/MoreSettingVC.h"

#include "app/service/ServiceCenterController.h"
#include "app/session/AccountManager.h"
#include "app/shell/AppDelegate.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/AlertExtension.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/QZTableArrowItem.h"
#include "kit/ui/QZTableLabelItem.h"
#include "kit/ui/QZTableSwitchItem.h"
#include "kit/ui/QZTableView.h"
#include "kit/ui/Theme.h"
#include "platform/services/PushClient.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/web/WebEngine.h"
#include "profile/MoreAboutVC.h"
#include "profile/MoreFeedBackVC.h"
#include "profile/MoreFormKit.h"
#include "profile/MoreModifyPwdVC.h"
#include "profile/MoreUserAgreeementController.h"
#include "profile/MoreUserHelpController.h"
#include "profile/ProfileLog.h"

#include <QGuiApplication>
#include <QPointer>
#include <QUrl>

namespace {

QFont regular14() {
    return Theme::regular(Theme::kBodyFontSize);
}

} // namespace

// Ends the subscription before the members go. Left to the QObject base, the connection would last
// until after this class's own part had been destroyed.
MoreSettingVC::~MoreSettingVC() {
    removeNotifications();
    qCDebug(lcProfile, "%s", Q_FUNC_INFO);
}

QUrl MoreSettingVC::settingsUrl() {
    return QUrl(QStringLiteral("app-settings:"));
}

// setupData fills the table that createUI makes, so these two cannot change places.
void MoreSettingVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    addNotifications();
    createUI();
    setupData();
}

void MoreSettingVC::addNotifications() {
    m_activeConnection = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                                 [this](Qt::ApplicationState state) {
                                     // The signal reports every state change; leaving the active
                                     // state needs no new rows.
                                     if (state == Qt::ApplicationActive)
                                         handleDidBecomeActiveNotification();
                                 });
}

void MoreSettingVC::removeNotifications() {
    disconnect(m_activeConnection);
}

void MoreSettingVC::handleDidBecomeActiveNotification() {
    setupData();
}

void MoreSettingVC::createUI() {
    navigationItem()->setTitle(LocalizedText(QStringLiteral("系统设置")));
    ui::View *root = view();

    m_tableView = new QZTableView(root);
    m_tableView->setObjectName(QStringLiteral("settingTable"));
    m_tableView->setBackgroundColor(Theme::formGround());
    ui::AnchorLayout::make(m_tableView, [root](ui::ConstraintMaker &make) {
        make.top().left().right().equalTo(root);
        // Leaves a strip at the bottom, as high as the logout button, so the last row can never
        // scroll underneath it. The offset is negative because it moves the edge upwards.
        make.bottom().equalTo(root).offset(-MoreFormKit::kBottomButtonHeight);
    });

    m_quitBtn = MoreFormKit::bottomButton(
        LocalizedText(QStringLiteral("退出登录")), QStringLiteral("quitBtn"), this,
        [this] { qutiAction(); }, root);
}

// Makes an arrow row whose detail is in the normal text colour.
std::shared_ptr<QZTableArrowItem> MoreSettingVC::itemArrow(const QString &title,
                                                           const QString &text) const {
    auto item = QZTableArrowItem::tableItemWithTitle(title);
    item->cfgDetail.text = text;
    item->imgArrow = ui::Image::named(QStringLiteral("all_enter"));
    setupItemStyle(*item);
    // Must follow setupItemStyle, which sets the quiet colour for the detail text.
    item->cfgDetail.color = Theme::text();
    return item;
}

// Sets the look shared by the arrow rows and the switch row, overwriting colours, fonts, separator
// and height; titles, detail text and handlers are left alone. Empty insets let the separator run
// the full width.
void MoreSettingVC::setupItemStyle(QZTableCellItem &item) const {
    item.cfgSeparator.edgeInsets = QMarginsF();
    item.cfgSeparator.height = Theme::kHairline;
    item.cfgTitle.color = Theme::text();
    item.cfgTitle.font = regular14();
    item.cfgDetail.color = Theme::quietText();
    item.cfgDetail.font = regular14();
    item.cfgDetail.trailing = Theme::kRowDetailTrailing;
    item.cellHeight = MoreFormKit::kRowHeight;
}

// Builds every row from scratch and replaces the table's data, so nothing written into an earlier
// item survives. It runs at load and on each return to the app.
void MoreSettingVC::setupData() {
    auto section = std::make_shared<QZTableSection>();
    section->headerHeight = MoreFormKit::kSectionHeaderHeight;

    auto password = itemArrow(LocalizedText(QStringLiteral("修改登录密码")), QString());
    password->targetVC = [] { return new MoreModifyPwdVC; };

    auto push = QZTableSwitchItem::tableItemWithTitle(LocalizedText(QStringLiteral("信息推送")));
    setupItemStyle(*push);
    push->on = isAllowedNotification();
    // The permission is the system's to change; the rows show it again on return.
    push->switchClick = [](bool) { platform::UrlOpener::openUrl(settingsUrl()); };

    auto feedback = itemArrow(LocalizedText(QStringLiteral("意见反馈")), QString());
    feedback->targetVC = [] { return new MoreFeedBackVC; };
    auto about = itemArrow(LocalizedText(QStringLiteral("关于我们")), QString());
    about->targetVC = [] { return new MoreAboutVC; };
    auto agreement = itemArrow(LocalizedText(QStringLiteral("用户协议")), QString());
    agreement->targetVC = [] { return new MoreUserAgreeementController; };
    auto help = itemArrow(LocalizedText(QStringLiteral("帮助中心")), QString());
    help->targetVC = [] { return new MoreUserHelpController; };

    auto cache = QZTableLabelItem::tableItemWithTitle(LocalizedText(QStringLiteral("清除缓存")));
    // Styled by hand because its text is in cfgLabel, which setupItemStyle does not set.
    cache->cfgTitle.color = Theme::text();
    cache->cfgTitle.font = regular14();
    cache->cfgLabel.color = Theme::text();
    cache->cfgLabel.font = regular14();
    cache->cfgLabel.text = getCacheSize();
    cache->cfgSeparator.hidden = true;
    cache->cellHeight = MoreFormKit::kRowHeight;
    QPointer<MoreSettingVC> self(this);
    // The section holds the row and the row holds its click handler. Strong pointers in that
    // handler would close a circle, and each rebuild would leave an old section behind in memory.
    std::weak_ptr<QZTableSection> weakSection = section;
    std::weak_ptr<QZTableLabelItem> weakCache = cache;
    cache->cellClick = [self, weakSection, weakCache] {
        if (self)
            self->clearCache(weakSection, weakCache);
    };

    section->cellItems = {password, push, feedback, about, agreement, help, cache};
    m_tableView->setData({section});
}

// Only Granted turns the switch on; any other permission, including one not decided yet, shows it
// off.
bool MoreSettingVC::isAllowedNotification() {
    return platform::PushClient::shared().permission() == platform::PushClient::Permission::Granted;
}

QString MoreSettingVC::getCacheSize() {
    return ServiceCenterController::getCacheSize();
}

// Asks first, then clears the web data and the image cache and updates the size in the row that
// was tapped. If the app was left and reopened while the sheet was up, setupData has put in
// another section, and the old row is not touched.
void MoreSettingVC::clearCache(const std::weak_ptr<QZTableSection> &section,
                               const std::weak_ptr<QZTableLabelItem> &row) {
    QPointer<MoreSettingVC> self(this);
    AlertExtension::showWithStyle(
        AlertExtension::Style::ActionSheet, QString(), QString(),
        {LocalizedText(QStringLiteral("取消")), LocalizedText(QStringLiteral("确定"))}, {1, 2},
        [self, section, row](int index, const QString &) {
            // The index follows the order of the titles: 0 is cancel, 1 is confirm.
            if (index != 1)
                return;
            // Both caches belong to the application, not to this screen, so they are cleared even
            // if the screen has gone by now.
            ui::WebEngine::clearWebsiteDataStore();
            ui::ImageLoader::shared().clearDiskCache();
            const std::shared_ptr<QZTableSection> shown = section.lock();
            const std::shared_ptr<QZTableLabelItem> item = row.lock();
            // Rows rebuilt meanwhile already show a size of their own.
            if (!self || !shown || !item || !self->m_tableView->data().contains(shown))
                return;
            // Read again after the two clearing calls, so the row shows what is left rather than
            // an assumed zero.
            item->cfgLabel.text = getCacheSize();
            self->m_tableView->reloadDataWithSection(shown, item);
        });
}

// Logs out only when the second button, index 1, is chosen and the screen still exists.
void MoreSettingVC::qutiAction() {
    QPointer<MoreSettingVC> self(this);
    AlertExtension::showWithStyle(
        AlertExtension::Style::Alert, LocalizedText(QStringLiteral("确定退出登录吗？")), QString(),
        {LocalizedText(QStringLiteral("取消")), LocalizedText(QStringLiteral("确定"))}, {1, 2},
        [self](int index, const QString &) {
            if (index == 1 && self)
                self->handleLogout();
        });
}

// Works on the shared account and on whichever screen is on top, without using a member of this
// class, because the navigation steps can delete this object while the function is still running.
void MoreSettingVC::handleLogout() {
    AccountManager &accounts = AccountManager::shared();
    // A reference, so clearing the fields changes the shared account itself. Only the password and
    // the token are emptied; the login name and the other fields are saved as they are.
    AccountModel &account = accounts.account();
    // Saving empty credentials removes them from the keychain as well.
    account.password.clear();
    account.accessToken.clear();
    accounts.saveAccount();

    if (ui::ViewController *top = ApplicationExtension::topViewController()) {
        // Both controllers are looked up before the pop, which can delete the top screen they are
        // reached through. The guarded pointers become null if a step deletes its target.
        QPointer<ui::NavigationController> nav = top->navigationController();
        QPointer<ui::TabBarController> tabs = top->tabBarController();
        if (nav)
            nav->popToRootViewController(false);
        if (tabs)
            tabs->setSelectedIndex(0);
    }
    // This screen is released with the old root: nothing of it is used after this line.
    if (AppDelegate *app = AppDelegate::shared())
        app->reloadApp();
    // Follows the reload, so login is requested after the old root has been replaced.
    AccountManager::showLoginView();
}

// handleLogout calls the AccountManager function directly instead of this member, as this object
// may be gone by then.
void MoreSettingVC::showLoginView() {
    AccountManager::showLoginView();
}
