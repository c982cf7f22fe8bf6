#include "AppComposition.h"

#include "account/LoginViewController.h"
#include "account/SocialThirdController.h"
#include "app/service/ServiceViewController.h"
#include "app/session/AccountManager.h"
#include "app/shell/AppRegistry.h"
#include "card/CardDetailController.h"
#include "card/CardMainController.h"
#include "exhibition/ExhRegDetailsController.h"
#include "exhibition/ExhibitionViewController.h"
#include "home/HomeViewController.h"
#include "kit/web/QZWebViewVC.h"
#include "profile/MoreViewController.h"

void composeApp() {
    AppRegistry &registry = AppRegistry::shared();
    registry.home = [] { return new HomeViewController; };
    registry.exhibition = [] { return new ExhibitionViewController; };
    registry.cardMain = [] { return new CardMainController; };
    registry.service = [] { return new ServiceViewController; };
    registry.more = [] { return new MoreViewController; };
    registry.isCardMain = [](const ui::ViewController *vc) {
        return vc && vc->metaObject() == &CardMainController::staticMetaObject;
    };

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
