/*
 * Renders the login screen, then the captcha dialog over it, to one picture each per language, and
 * checks that the named controls and all texts show uncut. Each picture is taken only after the
 * captcha has arrived and the layout has settled.
 */
#include "AccountScreenTest.h"

#include "account/AccountCodeView.h"
#include "account/LoginView.h"

#include <QImage>

using namespace testsupport;

namespace {

// The login screen and the captcha dialog over it, in the language of the parameter.
class AccountScreenshotTest : public AccountScreenTest,
                              public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which launches the app in this language.
        language = QString::fromLatin1(GetParam());
        AccountScreenTest::SetUp();
    }
    // Keeps the pictures of the two runs apart: "zh-Hans" gives login-screen-zh, "en" gives
    // login-screen-en.
    QString suffix() const { return language == u"en" ? "en" : "zh"; }
};

TEST_P(AccountScreenshotTest, LoginScreenAndCaptchaDialog) {
    AccountManager::showLoginView();
    waitForAnimations();
    auto *login = qobject_cast<LoginViewController *>(window()->topLevelViewController());
    ASSERT_TRUE(login);
    ASSERT_WAIT([login] { return !login->vLogin()->rand().isEmpty(); });
    // Applies pending layout first, or the picture and the checks below could see old positions.
    login->view()->layoutIfNeeded();
    const QString loginPath = renderToPng(window(), "login-screen-" + suffix());
    // The form shows whole, every text uncut.
    for (const char *name : {"returnBtn", "registerBtn", "tfPhone", "tfPassword", "tfCode",
                             "codeImg", "codeBtn", "forgetBtn", "loginBtn"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(notShownWhole(findByName(login->view(), QString::fromLatin1(name))), "");
    }
    EXPECT_EQ(clippedTexts(login->view()), QStringList());
    // The captcha picture is drawn inside its frame.
    const QImage shot(loginPath);
    ASSERT_FALSE(shot.isNull());
    QWidget *picture = findByName(login->view(), "codeImg");
    const QPoint centre = picture->mapTo(window(), picture->rect().center());
    // The centre is in window coordinates, so it is scaled by the image's pixel ratio before the
    // pixel is read.
    EXPECT_NE(shot.pixelColor(centre * shot.devicePixelRatio()), QColor(Qt::transparent));

    // No delegate is set, since the dialog is only looked at and never confirmed.
    auto *dialog = new AccountCodeView;
    dialog->showIn(login->view());
    dialog->setPhoneStr(QStringLiteral("13900001111"));
    ASSERT_WAIT([dialog] { return !dialog->rand().isEmpty(); });
    dialog->layoutIfNeeded();
    renderToPng(window(), "captcha-dialog-" + suffix());
    for (const char *name :
         {"codeCard", "titleLabel", "imgView", "codeBtn", "codeView", "sureBtn", "cancelBtn"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(notShownWhole(findByName(dialog, QString::fromLatin1(name))), "");
    }
    EXPECT_EQ(clippedTexts(dialog), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Languages, AccountScreenshotTest, ::testing::Values("zh-Hans", "en"));

} // namespace
