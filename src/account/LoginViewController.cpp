/*
 * Puts the login form on the screen and carries out three kinds of login: user name with password,
 * phone with code, and WeChat identity. The password login goes through AccountManager, while the
 * other two post to one shared path and store the returned uid and token here. A successful login
 * of any kind ends in handleLoginSuccess, which decides what follows. The callbacks hold the
 * controller through a QPointer, so a reply that comes after the screen is gone uses nothing of
 * it.
 */
#include "account/LoginViewController.h"

#include "account/BindPhoneViewController.h"
#include "account/LoginView.h"
#include "account/SocialThirdController.h"
#include "app/session/AccLoginQuickParam.h"
#include "app/session/AccLoginWechatParam.h"
#include "app/session/AccountManager.h"
#include "app/shell/AppDelegate.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/URLErrorCode.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/RequestHUD.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/View.h"

#include <QApplication>
#include <QPointer>

namespace {

// Compared with the reply's errcode in wechatLogin: this value leads to the phone binding, any
// other failure to a message.
constexpr qint64 kNoAccountForWechat = 50001;
const QString kLoginPath = QStringLiteral("usermember/user-api/login");

// Closes the keyboard: the focused field of the screen gives up its focus.
void endEditing(QWidget *view) {
    QWidget *focused = QApplication::focusWidget();
    // The focus may lie outside this screen or nowhere at all; in both cases nothing is cleared.
    if (focused && view->isAncestorOf(focused))
        focused->clearFocus();
}

} // namespace

ui::StatusBarStyle LoginViewController::preferredStatusBarStyle() const {
    return ui::StatusBarStyle::LightContent;
}

void LoginViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    ui::View *root = view();
    // The form sits inside the safe area; the same background shows under the bars.
    setBackgroupImage(ui::Image::named(QStringLiteral("account_login_background")));
    m_vLogin = new LoginView(root);
    m_vLogin->delegate = this;
    // The insets are read once, when the view loads. Right and bottom are negated to move those
    // edges inwards: a bottom inset of 34 becomes an offset of -34, so the form ends 34 above the
    // root's lower edge.
    const QMarginsF insets = root->safeAreaInsets();
    ui::AnchorLayout::make(m_vLogin, [root, insets](ui::ConstraintMaker &make) {
        make.left().equalTo(root).offset(insets.left());
        make.right().equalTo(root).offset(-insets.right());
        make.top().equalTo(root).offset(insets.top());
        make.bottom().equalTo(root).offset(-insets.bottom());
    });
}

void LoginViewController::onLoginEvent(const QString &userName, const QString &password,
                                       const QString &tu_code, const QString &rand) {
    // One login at a time; the spinner also takes the taps while it runs.
    if (m_loggingIn)
        return;
    // Both callbacks clear this flag before they act on the result. A new path out of the login
    // has to clear it too, or the form would ignore every later tap on the login button.
    m_loggingIn = true;
    endEditing(view());
    // The login reports through two callbacks: the spinner is theirs, whichever runs.
    const RequestHUD::Handle hud =
        RequestHUD::show(view(), LocalizedText(QStringLiteral("登录中...")));
    QPointer<LoginViewController> self(this);
    AccountManager::loginWithUserName(
        userName, AccountManager::passwordEncrypt(password), AccountManager::Captcha{tu_code, rand},
        [self, hud](const std::optional<AccSigninResp> &reply) {
            // The spinner's handle is captured apart from the controller, so it is dismissed even
            // when the controller no longer exists.
            hud->dismiss();
            if (!self)
                return;
            self->m_loggingIn = false;
            if (reply && reply->success) {
                HUDProgress::showToastText(self->view(), LocalizedText(QStringLiteral("登录成功")));
                self->handleLoginSuccess();
                return;
            }
            // Reached with no reply as well as with one whose success is false. Transport errors
            // go to the other callback, so the error argument is empty here.
            ResponseToast::handle(self->view(), std::nullopt, reply);
        },
        [self, hud](const QZError &error) {
            hud->dismiss();
            if (!self)
                return;
            self->m_loggingIn = false;
            HUDProgress::showToastText(self->view(), URLErrorCode::urlErrorDescribe(error));
        },
        this);
}

void LoginViewController::handleLoginSuccess() {
    if (loginSuccess) {
        loginSuccess();
        return;
    }
    if (AppDelegate *app = AppDelegate::shared())
        app->reloadApp();
}

// Works on a reference to the shared record, so the new values are in place for the whole app
// before they are saved. Callers run it ahead of handleLoginSuccess, so that whatever opens next
// finds the new session.
void LoginViewController::storeSession(const QString &uid, const QString &token) {
    AccountModel &account = AccountManager::shared().account();
    account.accessToken = token;
    account.uid = uid;
    AccountManager::shared().saveAccount();
}

void LoginViewController::onLoginQuick(const QString &phone, const QString &code) {
    endEditing(view());
    AccLoginQuickParam param;
    param.phone = phone;
    param.code = code;
    QPointer<LoginViewController> self(this);
    QZApiRequest::postWithParam<AccSigninResp>(
        param, kLoginPath,
        RequestHUD::wrap<AccSigninResp>(
            view(), LocalizedText(QStringLiteral("登录中...")),
            [self](const std::optional<QZError> &error, const std::optional<AccSigninResp> &reply) {
                // The reply is dereferenced below without a further test, which relies on handle
                // returning true only when a successful reply is there.
                if (!self || !ResponseToast::handle(self->view(), error, reply))
                    return;
                self->storeSession(reply->data.uid, reply->data.token.token);
                self->handleLoginSuccess();
            }),
        this);
}

void LoginViewController::onLoginThird(int kind) {
    // Kind 1 starts the WeChat authorization; any other value is ignored without a message.
    if (kind != 1)
        return;
    QPointer<LoginViewController> self(this);
    SocialThirdController::authWechatSuccess(
        [self](const WXUserInfo &info) {
            if (self)
                self->wechatLogin(info);
        },
        [self](const QString &message) {
            if (self)
                HUDProgress::showToastText(self->view(), message);
        });
}

// Sends only the openid, but the callback keeps the whole info, because the binding screen needs
// it and so does the second attempt.
void LoginViewController::wechatLogin(const WXUserInfo &info) {
    AccLoginWechatParam param;
    param.openid = info.openid;
    QPointer<LoginViewController> self(this);
    QZApiRequest::postWithParam<AccSigninResp>(
        param, kLoginPath,
        RequestHUD::wrap<AccSigninResp>(
            view(), QString(),
            [self, info](const std::optional<QZError> &error,
                         const std::optional<AccSigninResp> &reply) {
                if (!self)
                    return;
                if (reply && reply->success) {
                    self->storeSession(reply->data.uid, reply->data.token.token);
                    self->handleLoginSuccess();
                    return;
                }
                // A WeChat identity without an account binds a phone, then signs in again.
                if (reply && reply->errcode == kNoAccountForWechat) {
                    auto *bind = new BindPhoneViewController;
                    bind->wxInfo = info;
                    // The two strings are not needed, since the same identity is simply sent
                    // again: the first post answers 50001, the phone is bound, and the second post
                    // with the same openid can then succeed and store the session.
                    bind->bindSuccess = [self, info](const QString &, const QString &) {
                        if (self)
                            self->wechatLogin(info);
                    };
                    // A binding screen that could not be presented has no other owner here, so it
                    // is released at once.
                    if (!self->presentViewController(bind, true))
                        bind->deleteLater();
                    return;
                }
                ResponseToast::handle(self->view(), error, reply);
            }),
        this);
}
