#include "AppComposition.h"

#include "account/BindPhoneViewController.h"
#include "account/ForgetViewController.h"
#include "account/LoginView.h"
#include "account/LoginViewController.h"
#include "account/LoginViewDelegate.h"
#include "account/RegisterViewController.h"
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

#include <QPointer>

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
    LoginViewController::setBindPhoneScreen(
        [](const WXUserInfo &info, std::function<void()> bindSuccess) {
            auto *bind = new BindPhoneViewController;
            bind->wxInfo = info;
            bind->bindSuccess = [bindSuccess = std::move(bindSuccess)](const QString &,
                                                                       const QString &) {
                if (bindSuccess)
                    bindSuccess();
            };
            return static_cast<ui::ViewController *>(bind);
        });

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
    // A completed registration hands its phone and password to the login form's delegate.
    LoginView::setFlowScreens(
        [](LoginView *form) {
            auto *screen = new RegisterViewController;
            QPointer<LoginView> login(form);
            screen->blockRegister = [login](const QString &phone, const QString &,
                                            const QString &password) {
                if (login && login->delegate)
                    login->delegate->onLoginEvent(phone, password);
            };
            return static_cast<ui::ViewController *>(screen);
        },
        [](LoginView *) { return static_cast<ui::ViewController *>(new ForgetViewController); });
}
