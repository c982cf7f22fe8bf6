#include "account/LoginViewController.h"

#include "app/session/AccountManager.h"
#include "app/shell/AppDelegate.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

namespace {
constexpr qreal kSideInset = 30;
constexpr qreal kFieldHeight = 44;
constexpr qreal kTopOffset = 160;
const QColor kAccent(77, 184, 158);
} // namespace

void LoginViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(LocalizedText(QStringLiteral("登录")));
    createUI();
}

void LoginViewController::createUI() {
    ui::View *root = view();
    m_returnBtn = new ui::Button(root);
    m_returnBtn->setObjectName(QStringLiteral("returnBtn"));
    m_returnBtn->setTitle(LocalizedText(QStringLiteral("返回")));
    m_returnBtn->setTitleColor(QColor(51, 51, 51));
    connect(m_returnBtn, &ui::Button::clicked, this, &LoginViewController::actionReturn);
    ui::AnchorLayout::make(m_returnBtn, [root](ui::ConstraintMaker &make) {
        make.left().equalTo(root).offset(15);
        make.top().equalToSafeArea(root).offset(10);
    });

    m_userName = new ui::TextField(root);
    m_userName->setObjectName(QStringLiteral("userName"));
    m_userName->setPlaceholder(LocalizedText(QStringLiteral("请输入手机号/邮箱")));
    m_password = new ui::TextField(root);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setSecureTextEntry(true);
    m_password->setPlaceholder(LocalizedText(QStringLiteral("请输入密码")));

    m_btnLogin = new ui::Button(root);
    m_btnLogin->setObjectName(QStringLiteral("btnLogin"));
    m_btnLogin->setTitle(LocalizedText(QStringLiteral("登录")));
    m_btnLogin->setBackgroundColor(kAccent);
    m_btnLogin->setTitleColor(Qt::white);
    connect(m_btnLogin, &ui::Button::clicked, this, &LoginViewController::actionLogin);

    QWidget *above = nullptr;
    for (QWidget *item : {static_cast<QWidget *>(m_userName), static_cast<QWidget *>(m_password),
                          static_cast<QWidget *>(m_btnLogin)}) {
        ui::AnchorLayout::make(item, [root, above](ui::ConstraintMaker &make) {
            make.left().equalTo(root).offset(kSideInset);
            make.right().equalTo(root).offset(-kSideInset);
            make.height().equalTo(kFieldHeight);
            if (above)
                make.top().equalTo(ui::Anchor::bottom(above)).offset(20);
            else
                make.top().equalTo(root).offset(kTopOffset);
        });
        above = item;
    }
}

void LoginViewController::actionReturn() {
    dismissViewController(true);
}

void LoginViewController::actionLogin() {
    if (m_loggingIn)
        return;
    m_loggingIn = true;
    AccountManager::loginWithUserName(
        m_userName->text().trimmed(), AccountManager::passwordEncrypt(m_password->text()),
        [this](const std::optional<AccSigninResp> &reply) {
            m_loggingIn = false;
            if (ResponseToast::handle(view(), std::nullopt, reply))
                handleLoginSuccess();
        },
        [this](const QZError &error) {
            m_loggingIn = false;
            ResponseToast::handle(view(), error, nullptr);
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
