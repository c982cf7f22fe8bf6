#pragma once

#include "AccountScreenTest.h"

#include "account/AccountCodeView.h"
#include "account/LoginView.h"
#include "app/shell/CustomNavigationController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/TextField.h"

namespace testsupport {

// The login screen presented by the gate, with helpers for the flows it opens.
class AccountFlowTest : public AccountScreenTest {
protected:
    LoginViewController *presentLogin() {
        AccountManager::showLoginView({});
        waitForAnimations();
        auto *login = qobject_cast<LoginViewController *>(window()->topLevelViewController());
        EXPECT_NE(login, nullptr);
        return login;
    }
    // Taps a link of the login form and answers the flow's root screen.
    template <class Screen> Screen *openFlow(LoginViewController *login, const char *link) {
        tap(findByName(login->view(), QString::fromLatin1(link)));
        waitForAnimations();
        auto *nav = qobject_cast<CustomNavigationController *>(window()->topLevelViewController());
        EXPECT_NE(nav, nullptr);
        return nav ? qobject_cast<Screen *>(nav->topViewController()) : nullptr;
    }
    static void fill(QWidget *root, const char *name, const QString &text) {
        auto *field = qobject_cast<ui::TextField *>(findByName(root, QString::fromLatin1(name)));
        ASSERT_NE(field, nullptr) << name;
        field->setText(QString());
        if (!text.isEmpty())
            typeInto(field, text);
    }
    // Answers the captcha of the dialog the form opened and confirms it; waits until the code
    // is sent and the dialog has gone.
    void confirmDialog(AccountCodeView *shown) {
        QPointer<AccountCodeView> dialog(shown);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitUntil([&] { return !dialog->rand().isEmpty(); }));
        fill(dialog, "codeView", answerOf(dialog->rand()));
        const qsizetype before = service.requests(QStringLiteral("sms/index/sms-code")).size();
        tap(findByName(dialog, QStringLiteral("sureBtn")));
        ASSERT_TRUE(waitUntil([&] {
            return service.requests(QStringLiteral("sms/index/sms-code")).size() > before;
        }));
        ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isShown(); }));
        waitForAnimations();
    }
};

} // namespace testsupport
