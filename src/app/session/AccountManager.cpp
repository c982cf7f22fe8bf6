#include "app/session/AccountManager.h"

#include "BuildSettings.h"
#include "app/session/AccSigninParam.h"
#include "kit/net/QZApiRequest.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/HUDProgress.h"
#include "kit/util/QZRegularExp.h"
#include "kit/util/QZSandboxTool.h"
#include "kit/util/QZSecurityTool.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/model/RecordMapper.h"
#include "platform/ui/screens/ViewController.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcSession, "brevan.session")

namespace {

// The hint in the interface language (the shell's text lookup, which this layer cannot use).
QString localizedHint(const QString &key) {
    const QString text = platform::Bundle::localizedString(
        key, QStringLiteral("Language"),
        platform::UserDefaults::value(QStringLiteral("appLanguage")).toString());
    // A null result means no translation was found, so the key itself is shown.
    return text.isNull() ? key : text;
}

constexpr char kArchiveFormat[] = "brevan.keyed-archive";
// A few hundred bytes in use; anything near this is not an account file.
constexpr qint64 kMaxAccountFileBytes = 1024 * 1024;
constexpr int kArchiveVersion = 1;
constexpr char kRootClass[] = "AccountModel";
// Both names are used for reading and writing; after a rename, credentials stored under the old
// name would no longer be found.
const QString kPasswordItem = QStringLiteral("account.password");
const QString kTokenItem = QStringLiteral("account.accessToken");

// The archive: {"format", "version", "root", "fields": {field name: value}}. Fields without a
// value are absent; credentials are never written here.
QByteArray archiveOf(const AccountModel &account) {
    QVariantMap fields = model::RecordMapper::toArchive(account);
    // The keys are the member names of AccountModel; renaming a member there without changing it
    // here would let a credential into the file.
    fields.remove(QStringLiteral("password"));
    fields.remove(QStringLiteral("accessToken"));
    QJsonObject root{{"format", kArchiveFormat},
                     {"version", kArchiveVersion},
                     {"root", kRootClass},
                     {"fields", QJsonObject::fromVariantMap(fields)}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Gives nothing unless the bytes are a JSON object with the expected format and root names and an
// object under "fields". load then starts with an empty record.
std::optional<AccountModel> accountOf(const QByteArray &bytes) {
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    if (root.value("format").toString() != QLatin1String(kArchiveFormat) ||
        root.value("root").toString() != QLatin1String(kRootClass) ||
        !root.value("fields").isObject())
        return std::nullopt;
    return model::RecordMapper::fromJson<AccountModel>(root.value("fields").toObject());
}

} // namespace

AccountManager &AccountManager::shared() {
    static AccountManager manager;
    return manager;
}

QString AccountManager::accountFilePath() const {
    return QZSandboxTool::getUserDataDir() + QStringLiteral("/account.data");
}

// The reference points into m_account and becomes invalid once discardLoadedAccount runs, so it
// should not be kept.
AccountModel &AccountManager::account() {
    if (!m_account)
        load();
    return *m_account;
}

void AccountManager::load() {
    const QString path = accountFilePath();
    const bool present = QFile::exists(path);
    const auto bytes = platform::AtomicFile::read(path, kMaxAccountFileBytes);
    std::optional<AccountModel> stored = bytes ? accountOf(*bytes) : std::nullopt;
    m_account = stored.value_or(AccountModel{});
    if (!stored && present) {
        // Signed out, so the credentials of the lost session go too.
        qCWarning(lcSession) << "the account file cannot be read; starting signed out";
        if (bytes)
            platform::AtomicFile::setAside(path);
        for (const QString &item : {kPasswordItem, kTokenItem})
            storeCredential(item, {});
    }
    if (!stored)
        return;

    // A file of an older build may still hold the credentials; they are taken as they are and
    // leave the file with the next save.
    for (const auto &[item, field] : {std::pair{kPasswordItem, &AccountModel::password},
                                      std::pair{kTokenItem, &AccountModel::accessToken}}) {
        if (!((*m_account).*field).isNull())
            continue;
        const auto result = platform::Keychain::readSync(item);
        if (result.status == platform::Keychain::Status::Ok)
            (*m_account).*field = result.value;
        else if (result.status == platform::Keychain::Status::Unavailable)
            noteKeychainUnavailable();
    }
}

// Writes the file first and returns false if that fails, leaving the keychain untouched. The
// result speaks for the file alone: keychain outcomes are reported to the callback in
// storeCredential and do not change it.
bool AccountManager::saveAccount() {
    const AccountModel &record = account();
    if (!platform::AtomicFile::write(accountFilePath(), archiveOf(record))) {
        qCWarning(lcSession) << "the account file could not be written";
        return false;
    }
    storeCredential(kPasswordItem, record.password);
    storeCredential(kTokenItem, record.accessToken);
    return true;
}

void AccountManager::storeCredential(const QString &item, const QString &value) {
    const auto done = [](platform::Keychain::Status status) {
        if (status == platform::Keychain::Status::Unavailable)
            shared().noteKeychainUnavailable();
        else if (status == platform::Keychain::Status::Error)
            qCWarning(lcSession) << "the keychain refused a credential";
    };
    // An empty value removes the item instead of storing an empty one. This is how the token
    // cleared by endSession also leaves the keychain.
    if (value.isEmpty())
        platform::Keychain::remove(item, done);
    else
        platform::Keychain::write(item, value, done);
}

void AccountManager::noteKeychainUnavailable() {
    m_keychainUnavailable = true;
    // The warning is logged once per run, although each read or write of a credential can end up
    // here.
    if (m_reportedUnavailable)
        return;
    m_reportedUnavailable = true;
    qCWarning(lcSession) << "no keychain is reachable: the session lasts for this run only";
}

// A file that is already missing counts as success. The record in memory stays until
// discardLoadedAccount.
bool AccountManager::deleteAccount() {
    const QString path = accountFilePath();
    return !QFile::exists(path) || QFile::remove(path);
}

void AccountManager::discardLoadedAccount() {
    m_account.reset();
}

QString AccountManager::passwordEncrypt(const QString &password) {
    const QString inner = QZSecurityTool::md5Encode(password, 2);
    return QZSecurityTool::md5Encode(inner + u':' + QLatin1String(build::kPasswordSalt), 2);
}

void AccountManager::loginWithUserName(const QString &userName, const QString &password,
                                       LoginSuccess success, LoginFailure failure,
                                       QObject *context) {
    // An empty Captcha leaves tu_code and rand null, as the renewal login needs.
    loginWithUserName(userName, password, Captcha{}, std::move(success), std::move(failure),
                      context);
}

void AccountManager::loginWithUserName(const QString &userName, const QString &password,
                                       const Captcha &captcha, LoginSuccess success,
                                       LoginFailure failure, QObject *context) {
    AccSigninParam param;
    param.tu_code = captcha.tu_code;
    param.rand = captcha.rand;
    param.password = password;
    param.phone = userName;
    if (QZRegularExp::validateEmail(userName)) {
        param.scenario = QStringLiteral("login_email");
        param.email = userName;
    }
    QZApiRequest::postWithParam<AccSigninResp>(
        param, QStringLiteral("usermember/user-api/login"),
        [=](const std::optional<QZError> &error, const std::optional<AccSigninResp> &reply) {
            // A request error goes to failure alone; success is not called as well.
            if (error) {
                if (failure)
                    failure(*error);
                return;
            }
            if (reply && reply->success) {
                // The record is filled and saved before success runs, so that callback already
                // finds isNeedLogin false when the reply brought a token.
                AccountModel &account = shared().account();
                account.userName = userName;
                account.password = password;
                account.uid = reply->data.uid;
                account.accessToken = reply->data.token.token;
                shared().saveAccount();
            }
            if (success)
                success(reply);
        },
        context);
}

QZCompletion<BaseResponse> AccountManager::changeCompletion(AccountChange accepted,
                                                            QZCompletion<BaseResponse> screenStep,
                                                            QObject *screen) {
    // Guarded from the moment the completion is made. With a null `screen` the guard is null from
    // the start, so screenStep would never run.
    QPointer<QObject> guard(screen);
    return [guard, accepted = std::move(accepted), screenStep = std::move(screenStep)](
               const std::optional<QZError> &error, const std::optional<BaseResponse> &reply) {
        if (reply && reply->success && accepted) {
            // Runs without looking at the guard; the change belongs to the record, not to the
            // screen. Saving comes before screenStep, which can therefore read the new values.
            accepted(shared().account());
            shared().saveAccount();
        }
        if (guard && screenStep)
            screenStep(error, reply);
    };
}

QString AccountManager::accessToken() const {
    // Reading can trigger the first load, which changes m_account; hence the cast in a const
    // method.
    return const_cast<AccountManager *>(this)->account().accessToken;
}

qint64 AccountManager::languageFlag() const {
    return const_cast<AccountManager *>(this)->account().is_en;
}

bool AccountManager::isNeedLogin() {
    return shared().account().accessToken.isEmpty();
}

void AccountManager::setLoginPresenter(LoginPresenter presenter) {
    shared().m_loginPresenter = std::move(presenter);
}

void AccountManager::setLoginScreens(LoginScreenFactory factory, LoginScreenTest isLoginScreen) {
    shared().m_loginFactory = std::move(factory);
    shared().m_isLoginScreen = std::move(isLoginScreen);
}

void AccountManager::showLoginView(std::function<void()> completion) {
    shared().presentLogin(std::move(completion), QString());
}

void AccountManager::presentLogin(std::function<void()> completion, const QString &hint) {
    if (m_loginPresenter) {
        m_loginPresenter(std::move(completion), hint);
        return;
    }
    ui::ViewController *top = ApplicationExtension::topViewController();
    if (!top || !m_loginFactory)
        return;
    ui::ViewController *login = top;
    // Exactly the login screen already in front: nothing new, and the completion is dropped.
    if (!(m_isLoginScreen && m_isLoginScreen(top))) {
        login = m_loginFactory(std::move(completion));
        // A refused screen stays the caller's.
        if (!top->presentViewController(login, true)) {
            login->deleteLater();
            login = top;
        }
    }
    if (!hint.isEmpty())
        HUDProgress::showToastText(login->view(), localizedHint(hint));
}

// Adapts the password login to the bridge's callback. By the time `done` receives the token, an
// accepted reply is already in the record. An error arrives with no reply and a null token.
void AccountManager::silentLogin(SilentLoginDone done) {
    const AccountModel &stored = account();
    loginWithUserName(
        stored.userName, stored.password,
        [done](const std::optional<AccSigninResp> &reply) {
            // Copies just the BaseResponse part of the reply, since the bridge takes that type;
            // the token travels separately.
            done(std::nullopt,
                 reply ? std::optional<BaseResponse>(static_cast<const BaseResponse &>(*reply))
                       : std::nullopt,
                 reply ? reply->data.token.token : QString());
        },
        [done](const QZError &error) { done(error, std::nullopt, QString()); });
}

// Clears and saves the token before the login screen appears, so isNeedLogin already answers true
// there. User name and password stay in the record.
void AccountManager::endSession(const QString &hint) {
    account().accessToken.clear();
    saveAccount();
    presentLogin({}, hint);
}
