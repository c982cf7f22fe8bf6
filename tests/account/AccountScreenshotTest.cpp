#include "AccountScreenTest.h"

#include "account/AccountCodeView.h"
#include "account/LoginView.h"

#include <QFileInfo>
#include <QImage>

using namespace testsupport;

namespace {

// The login screen and the captcha dialog over it, in the language of the parameter.
class AccountScreenshotTest : public AccountScreenTest,
                              public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override {
        language = QString::fromLatin1(GetParam());
        AccountScreenTest::SetUp();
    }
    QString suffix() const { return language == u"en" ? "en" : "zh"; }
};

TEST_P(AccountScreenshotTest, LoginScreenAndCaptchaDialog) {
    AccountManager::showLoginView();
    waitForAnimations();
    auto *login = qobject_cast<LoginViewController *>(window()->topLevelViewController());
    ASSERT_TRUE(login);
    ASSERT_TRUE(waitUntil([login] { return !login->vLogin()->rand().isEmpty(); }));
    login->view()->layoutIfNeeded();
    const QString loginPath = renderToPng(window(), "login-screen-" + suffix());
    ASSERT_TRUE(QFileInfo::exists(loginPath));
    // The captcha picture is drawn inside its frame.
    const QImage shot(loginPath);
    QWidget *picture = findByName(login->view(), "codeImg");
    const QPoint centre = picture->mapTo(window(), picture->rect().center());
    EXPECT_NE(shot.pixelColor(centre * shot.devicePixelRatio()), QColor(Qt::transparent));

    auto *dialog = new AccountCodeView;
    dialog->showIn(login->view());
    dialog->setPhoneStr(QStringLiteral("13900001111"));
    ASSERT_TRUE(waitUntil([dialog] { return !dialog->rand().isEmpty(); }));
    dialog->layoutIfNeeded();
    EXPECT_TRUE(QFileInfo::exists(renderToPng(window(), "captcha-dialog-" + suffix())));
}

INSTANTIATE_TEST_SUITE_P(Languages, AccountScreenshotTest, ::testing::Values("zh-Hans", "en"));

} // namespace
