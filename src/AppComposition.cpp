/*
 * Ties the concrete screens to the code that opens them. composeApp fills the shared AppRegistry
 * with factories and gives AccountManager its login screen, so callers handle plain
 * ui::ViewController pointers. It also hands the accessibility layer a translation function and
 * the spoken names of icons. No screen is built here: each lambda creates one when it is called,
 * so composeApp has to run before code that relies on these entries.
 */
#include "AppComposition.h"

#include "account/LoginViewController.h"
#include "account/SocialThirdController.h"
#include "app/service/ServiceViewController.h"
#include "app/session/AccountManager.h"
#include "app/shell/AppRegistry.h"
#include "app/shell/LocalizedText.h"
#include "card/CardDetailController.h"
#include "card/CardMainController.h"
#include "exhibition/ExhRegDetailsController.h"
#include "exhibition/ExhibitionViewController.h"
#include "home/HomeViewController.h"
#include "home/HomeWeatherImage.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/ui/accessibility/Accessibility.h"
#include "profile/MoreViewController.h"

namespace {

// The pictures that stand for a word on buttons without a title, with the word's key.
QHash<QString, QString> iconNames() {
    QHash<QString, QString> keys;
    // Grouped by word for easy editing; the loop below turns it round, so com_nav_back_nor leads
    // to 返回. An image listed under two words would keep the later one, since insert replaces the
    // earlier value.
    const std::pair<const char *, QStringList> words[] = {
        {"返回",
         {"all_return", "com_nav_back_nor", "com_back_white", "com_back_black",
          "account_login_return", "exhibition_details_return"}},
        {"关闭", {"card_detail_cancel", "more_coupon_cancel", "home_collection_cancel"}},
        {"取消", {"com_search_cancel"}},
        {"搜索", {"all_search", "card_search"}},
        {"消息", {"home_meassage", "more_message"}},
        {"电话", {"more_translation_phone"}},
        {"更多", {"card_detail_more"}},
        {"地址", {"home_address"}},
        {"券码", {"more_coupon_code"}},
        {"服务分类", {"home_expo_service"}},
        {"添加图片", {"photo_add"}},
        {"天气", HomeWeatherImage::imageNames() << QStringLiteral("weather_qing")},
    };
    for (const auto &[key, images] : words) {
        for (const QString &image : images)
            keys.insert(image, QString::fromUtf8(key));
    }
    return keys;
}

} // namespace

void composeApp() {
    // Screen readers hear the views' names in the interface language.
    ui::Accessibility::install(&LocalizedText);
    ui::Accessibility::setImageNames(iconNames());
    AppRegistry &registry = AppRegistry::shared();
    // Each call returns a new controller without a parent, and nothing here keeps the pointer, so
    // its lifetime is up to the caller.
    registry.home = [] { return new HomeViewController; };
    registry.exhibition = [] { return new ExhibitionViewController; };
    registry.cardMain = [] { return new CardMainController; };
    registry.service = [] { return new ServiceViewController; };
    registry.more = [] { return new MoreViewController; };
    // Comparing meta-objects matches this exact class, where qobject_cast would also accept
    // subclasses. A null controller gives false.
    registry.isCardMain = [](const ui::ViewController *vc) {
        return vc && vc->metaObject() == &CardMainController::staticMetaObject;
    };

    // The item is set before the screen is returned, so the caller never receives a detail screen
    // without its data.
    registry.articleDetail = [](const InformListDM &item) {
        auto *detail = new ExhRegDetailsController;
        detail->setListDM(item);
        return static_cast<ui::ViewController *>(detail);
    };
    registry.cardDetail = [](const InformExpendDM &card, qint64 expendType) {
        auto *detail = new CardDetailController;
        detail->setExpendType(expendType);
        detail->setExpendDM(card);
        return static_cast<ui::ViewController *>(detail);
    };

    registry.webPage = [](const QString &url, const QString &title) {
        auto *page = new QZWebViewVC;
        // An empty title leaves the page's own title untouched, whereas htmlPage below sets
        // whatever it is given, even an empty text.
        if (!title.isEmpty())
            page->setTitle(title);
        page->setWebUrl(url);
        return static_cast<ui::ViewController *>(page);
    };
    registry.htmlPage = [](const QString &html, const QString &title) {
        auto *page = new QZWebViewVC;
        page->setTitle(title);
        page->loadHTMLString(html);
        return static_cast<ui::ViewController *>(page);
    };

    registry.registerThird = &SocialThirdController::registerThird;
    registry.handleOpenURL = &SocialThirdController::handleOpenURL;

    // The first function builds the login screen and moves the success callback into it; the
    // second tells whether a given controller is that screen, with false for null.
    AccountManager::setLoginScreens(
        [](std::function<void()> loginSuccess) {
            auto *login = new LoginViewController;
            login->loginSuccess = std::move(loginSuccess);
            return static_cast<ui::ViewController *>(login);
        },
        // Exactly the login screen, not a screen derived from it.
        [](const ui::ViewController *vc) {
            return vc && vc->metaObject() == &LoginViewController::staticMetaObject;
        });
}
