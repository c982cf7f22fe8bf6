#pragma once

#include "app/session/AccSigninResp.h"
#include "app/session/AccountModel.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/QZError.h"
#include "kit/net/QZSessionBridge.h"

#include <functional>
#include <optional>

class QObject;
namespace ui {
class ViewController;
}

// The account session: owns the one account record of the process, read from its file on first
// use and rewritten whole on every save. The credentials live in the keychain, never in the file.
class AccountManager : public QZSessionBridge {
public:
    static AccountManager &shared();
    AccountManager(const AccountManager &) = delete;
    AccountManager &operator=(const AccountManager &) = delete;

    AccountModel &account();
    bool saveAccount();
    bool deleteAccount();
    QString accountFilePath() const;

    // Drops the record held in memory; the next use reads the file again.
    void discardLoadedAccount();

    static QString passwordEncrypt(const QString &password);

    using LoginSuccess = std::function<void(const std::optional<AccSigninResp> &)>;
    using LoginFailure = std::function<void(const QZError &)>;
    // Signs in with a user name and password hash. A reply, refused or not, goes to success;
    // an accepted one is stored first.
    static void loginWithUserName(const QString &userName, const QString &password,
                                  LoginSuccess success, LoginFailure failure,
                                  QObject *context = nullptr);
    // The same login behind an image captcha: the typed characters and the captcha's `rand` go
    // with it for the service to check.
    struct Captcha {
        QString tu_code;
        QString rand;
    };
    static void loginWithUserName(const QString &userName, const QString &password,
                                  const Captcha &captcha, LoginSuccess success,
                                  LoginFailure failure, QObject *context = nullptr);

    // The completion of a request that changes the account at the service. It belongs to the
    // session, so the request goes without a screen as its context: a change the service accepted
    // is applied to the record and saved wherever the user went meanwhile; `screenStep` (toast,
    // pop, fields) runs after it, only while `screen` lives.
    using AccountChange = std::function<void(AccountModel &)>;
    static QZCompletion<BaseResponse> changeCompletion(AccountChange accepted,
                                                       QZCompletion<BaseResponse> screenStep,
                                                       QObject *screen);

    // The login gate: signed in means a non-empty access token. Without one, an action calls
    // showLoginView and stops; the login screen runs `completion` after a successful login.
    static bool isNeedLogin();
    static void showLoginView(std::function<void()> completion = {});
    // The login screen, made with the completion to run after a successful login, and the test
    // for exactly that screen; the app's composition installs them.
    using LoginScreenFactory = std::function<ui::ViewController *(std::function<void()>)>;
    using LoginScreenTest = std::function<bool(const ui::ViewController *)>;
    static void setLoginScreens(LoginScreenFactory factory, LoginScreenTest isLoginScreen);
    // Replaces how the login screen is shown (tests); an empty presenter restores the default.
    using LoginPresenter =
        std::function<void(std::function<void()> completion, const QString &hint)>;
    static void setLoginPresenter(LoginPresenter presenter);

    // QZSessionBridge
    QString accessToken() const override;
    qint64 languageFlag() const override;
    void silentLogin(SilentLoginDone done) override;
    void endSession(const QString &hint) override;

private:
    AccountManager() = default;
    void load();
    void storeCredential(const QString &item, const QString &value);
    void noteKeychainUnavailable();

    std::optional<AccountModel> m_account;
    bool m_keychainUnavailable = false;
    bool m_reportedUnavailable = false;

    void presentLogin(std::function<void()> completion, const QString &hint);

    LoginPresenter m_loginPresenter;
    LoginScreenFactory m_loginFactory;
    LoginScreenTest m_isLoginScreen;
};
