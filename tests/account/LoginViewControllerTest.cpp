#include "AccountScreenTest.h"

#include "account/CaptchaImageView.h"
#include "account/LoginView.h"
#include "app/shell/CustomTabBarController.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/TextField.h"

#include <QBuffer>
#include <QImage>

using namespace testsupport;

namespace {

const QString kLoginPath = QStringLiteral("usermember/user-api/login");
const QString kCaptchaPath = QStringLiteral("base/code-api/get-code");

class LoginViewControllerTest : public AccountScreenTest {
protected:
    // The gate presents a login screen, with or without a completion; it waits for its captcha.
    LoginViewController *presentLogin(std::function<void()> completion = {}) {
        AccountManager::showLoginView(std::move(completion));
        waitForAnimations();
        auto *login = qobject_cast<LoginViewController *>(window()->topLevelViewController());
        EXPECT_NE(login, nullptr);
        if (login) {
            // rand() is empty until a captcha has arrived, and without it answer() would have
            // nothing to look up.
            EXPECT_TRUE(waitUntil([login] { return !login->vLogin()->rand().isEmpty(); }));
        }
        return login;
    }
    static ui::TextField *field(LoginViewController *login, const char *name) {
        return qobject_cast<ui::TextField *>(findByName(login->view(), QString::fromLatin1(name)));
    }
    void fill(LoginViewController *login, const QString &user, const QString &password,
              const QString &code) {
        for (auto [name, text] : {std::pair{"tfPhone", user}, std::pair{"tfPassword", password},
                                  std::pair{"tfCode", code}}) {
            // Cleared first because the form keeps its text between cases; an empty argument then
            // leaves the field empty and types nothing.
            field(login, name)->setText(QString());
            if (!text.isEmpty())
                typeInto(field(login, name), text);
        }
    }
    void tapLogin(LoginViewController *login) {
        tap(findByName(login->view(), QStringLiteral("loginBtn")));
    }
    QString answer(LoginViewController *login) const { return answerOf(login->vLogin()->rand()); }
    // A tap on the picture for a new captcha (each takes one login); its answer.
    QString renewCaptcha(LoginViewController *login) {
        // The old value is kept because rand() is not empty here: only a change shows that the new
        // captcha has arrived.
        const QString before = login->vLogin()->rand();
        tap(findByName(login->view(), QStringLiteral("codeBtn")));
        EXPECT_TRUE(waitUntil([&] { return login->vLogin()->rand() != before; }));
        return answer(login);
    }
};

TEST_F(LoginViewControllerTest, ValidationToastsInOrderAndSendsOnlyWhatPasses) {
    LoginViewController *login = presentLogin();
    ASSERT_TRUE(login);
    const QString code = answer(login);
    // The first case lacks both password and captcha yet expects the password toast, which fixes
    // the order of the checks. A missing user name is not checked on the form, so that login goes
    // out and the service refuses it; a password of three spaces counts as typed and goes out too.
    struct Case {
        const char *what;
        QString user, password, code;
        QString toast; // on the form for a check, on the screen for the service's answer
        bool sendsLogin;
    } cases[] = {
        {"no password, no captcha", "13800138000", "", "", "请输入密码", false},
        {"no captcha", "13800138000", "sample-pass-1", "", "请输入验证码", false},
        {"no user name", "", "sample-pass-1", code, "请输入账号", true},
        {"password of spaces", "13800138000", "   ", code, "账号或密码错误", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cases that reach the service type a fresh answer in place of c.code, since the case
        // before may have used up the captcha.
        const QString typed = c.sendsLogin ? renewCaptcha(login) : c.code;
        service.clearRequests();
        fill(login, c.user, c.password, typed);
        tapLogin(login);
        if (c.sendsLogin) {
            ASSERT_TRUE(waitUntil([&] { return hudText(login->view()) == c.toast; }));
            EXPECT_EQ(service.requests(kLoginPath).size(), 1);
        } else {
            EXPECT_EQ(hudText(login->vLogin()), c.toast);
            // Gives a login sent by mistake time to reach the service before the empty list is
            // trusted.
            pump(50);
            EXPECT_TRUE(service.requests(kLoginPath).isEmpty());
        }
    }
    EXPECT_TRUE(AccountManager::isNeedLogin());
}

TEST_F(LoginViewControllerTest, LogsInByPhoneOrEmailWithTheCaptchaAndRunsTheCompletion) {
    struct Case {
        QString user, password, scenario;
        bool email;
        QString uid;
    } cases[] = {
        {"13800138000", "sample-pass-1", "login_phone", false, "10001"},
        {"visitor@example.com", "sample-pass-3", "login_email", true, "10003"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user.toStdString());
        // Declared inside the loop so that each login counts from zero; the completion holds a
        // reference to it, so it must outlive the wait below.
        int completions = 0;
        LoginViewController *login = presentLogin([&completions] { ++completions; });
        ASSERT_TRUE(login);
        // Read before the tap, so the request is compared with the captcha that was on screen when
        // the answer was typed.
        const QString rand = login->vLogin()->rand();
        const QString code = answer(login);
        service.clearRequests();
        fill(login, c.user, c.password, code);
        tapLogin(login);
        ASSERT_TRUE(waitUntil([&] { return completions == 1; }));

        const auto sent = service.requests(kLoginPath);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].field("scenario"), c.scenario);
        // The phone field carries the user name even for an email login, which repeats it in
        // email; for a phone login email stays empty.
        EXPECT_EQ(sent[0].field("phone"), c.user);
        EXPECT_EQ(sent[0].field("email"), c.email ? c.user : QString());
        // The password is sent in the form that passwordEncrypt() gives it, so the expected value
        // goes through the same call.
        EXPECT_EQ(sent[0].field("password"), AccountManager::passwordEncrypt(c.password));
        EXPECT_EQ(sent[0].field("tu_code"), code);
        EXPECT_EQ(sent[0].field("rand"), rand);
        EXPECT_EQ(sent[0].field("is_en"), "0");

        // With a completion the screen stays, showing the toast.
        EXPECT_EQ(window()->topLevelViewController(), login);
        EXPECT_EQ(hudText(login->view()), "登录成功");
        EXPECT_EQ(AccountManager::shared().account().uid, c.uid);
        EXPECT_EQ(AccountManager::shared().account().userName, c.user);
        EXPECT_FALSE(AccountManager::isNeedLogin());

        // Its return button closes it, signed in.
        tap(findByName(login->view(), QStringLiteral("returnBtn")));
        waitForAnimations();
        EXPECT_NE(window()->topLevelViewController(), login);
        EXPECT_FALSE(AccountManager::isNeedLogin());
        // The account is shared, so the token is dropped to let the next case start without this
        // one's session.
        AccountManager::shared().account().accessToken.clear();
    }
}

TEST_F(LoginViewControllerTest, WithoutACompletionASuccessMakesANewTabRoot) {
    // Kept only for comparison: once the root has been replaced, this pointer must not be
    // followed.
    ui::ViewController *oldRoot = window()->rootViewController();
    QPointer<LoginViewController> login = presentLogin();
    ASSERT_TRUE(login);
    fill(login, "447700900123", "sample-pass-2", answer(login));
    tapLogin(login);
    ASSERT_TRUE(waitUntil([&] { return window()->rootViewController() != oldRoot; }));
    waitForAnimations();
    // The QPointer turns null only when the screen is really destroyed, so the animations and
    // pending releases are run before it is checked.
    releasePending();
    EXPECT_NE(qobject_cast<CustomTabBarController *>(window()->rootViewController()), nullptr);
    EXPECT_EQ(window()->topLevelViewController(), window()->rootViewController());
    EXPECT_TRUE(login.isNull());
    EXPECT_EQ(AccountManager::shared().account().uid, "10002");
}

TEST_F(LoginViewControllerTest, RefusalsShowTheServiceMessageAndLeaveTheFormAsItWas) {
    // Each case has one thing wrong: a bad password with the right captcha, then a good password
    // with a bad captcha.
    struct Case {
        const char *what;
        QString password;
        bool rightCaptcha;
        QString toast;
    } cases[] = {
        {"wrong password", "not-the-password", true, "账号或密码错误"},
        {"wrong captcha", "sample-pass-1", false, "图片验证码错误，请点击图片换一张"},
    };
    int completions = 0;
    LoginViewController *login = presentLogin([&completions] { ++completions; });
    ASSERT_TRUE(login);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Renewed for each case, otherwise the second would be refused for a used captcha and not
        // for its wrong answer.
        const QString right = renewCaptcha(login);
        const QString code = c.rightCaptcha ? right : QStringLiteral("xxxx");
        fill(login, "13800138000", c.password, code);
        const QString rand = login->vLogin()->rand();
        tapLogin(login);
        ASSERT_TRUE(waitUntil([&] { return hudText(login->view()) == c.toast; }));
        EXPECT_EQ(field(login, "tfPhone")->text(), "13800138000");
        EXPECT_EQ(field(login, "tfPassword")->text(), c.password);
        EXPECT_EQ(field(login, "tfCode")->text(), code);
        // A refusal fetches no new captcha by itself; the user has to tap the picture.
        EXPECT_EQ(login->vLogin()->rand(), rand);
        EXPECT_EQ(window()->topLevelViewController(), login);
    }
    // The form sent again as it stands: its captcha took its one answer.
    tapLogin(login);
    ASSERT_TRUE(
        waitUntil([&] { return hudText(login->view()) == u"图片验证码已失效，请点击图片换一张"; }));
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(AccountManager::isNeedLogin());
}

TEST_F(LoginViewControllerTest, RepeatedTapsWhileALoginRunsSendOneLogin) {
    // The 400 ms delay keeps the first login unanswered while the next attempts are made. This
    // reply accepts any form, which is why the fixed captcha text 1234 below will do.
    service.setOverride(kLoginPath, [](const sample::RecordedRequest &) {
        sample::Answer slow;
        slow.body = R"({"errcode":0,"errmsg":"ok","data":{"uid":"7","token":{"token":"t-7"}}})";
        slow.delayMs = 400;
        return std::optional<sample::Answer>(slow);
    });
    int completions = 0;
    LoginViewController *login = presentLogin([&completions] { ++completions; });
    ASSERT_TRUE(login);
    fill(login, "13800138000", "sample-pass-1", "1234");
    tapLogin(login);
    EXPECT_EQ(hudText(login->view()), "登录中...");
    tapLogin(login);
    // Calls the action directly, past the button, so the guard against a second login has to hold
    // in the action and not only in the button's state.
    login->vLogin()->actionLogin();
    ASSERT_TRUE(waitUntil([&] { return completions == 1; }));
    EXPECT_EQ(service.requests(kLoginPath).size(), 1);
}

TEST_F(LoginViewControllerTest, ATapRenewsTheCaptchaAndAFailedOneKeepsThePrevious) {
    LoginViewController *login = presentLogin();
    ASSERT_TRUE(login);
    // A half-typed answer, to show that renewing the captcha leaves the field alone.
    typeInto(field(login, "tfCode"), "12");
    const QString first = login->vLogin()->rand();
    tap(findByName(login->view(), QStringLiteral("codeBtn")));
    ASSERT_TRUE(waitUntil([&] { return login->vLogin()->rand() != first; }));
    EXPECT_EQ(field(login, "tfCode")->text(), "12");
    // One request came from opening the screen and one from the tap.
    EXPECT_EQ(service.requests(kCaptchaPath).size(), 2);
    EXPECT_TRUE(service.requests(kCaptchaPath).last().body.isEmpty());

    // This captcha has to survive every failed renewal below and still log in at the end.
    const QString second = login->vLogin()->rand();
    struct Case {
        const char *what;
        QByteArray body;
        QString toast; // null: nothing to show
    } cases[] = {
        {"refused", R"({"errcode":1001,"errmsg":"稍后再试"})", "稍后再试"},
        {"script address", R"j({"errcode":0,"data":{"inline":"javascript:alert(1)","rand":"r1"}})j",
         QString()},
        {"page elsewhere",
         R"({"errcode":0,"data":{"inline":"http://example.org/c.png","rand":"r2"}})", QString()},
        {"picture that does not load",
         R"({"errcode":0,"data":{"inline":"%BASE%/captcha/none.png","rand":"r3"}})", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray body = c.body;
        // The service's own address is known only at run time; with it in place the last case
        // passes the address rule and fails at loading.
        body.replace("%BASE%", baseUrl().toUtf8());
        service.setOverride(kCaptchaPath, [body](const sample::RecordedRequest &) {
            return std::optional<sample::Answer>(sample::Answer{200, body});
        });
        // Counted before the call, since earlier requests stay in the list and only a higher
        // number proves that this one was sent.
        const int before = int(service.requests(kCaptchaPath).size());
        login->vLogin()->actionImg();
        ASSERT_TRUE(waitUntil([&] { return service.requests(kCaptchaPath).size() > before; }));
        if (!c.toast.isNull()) {
            ASSERT_WAIT([&] { return hudText(login->vLogin()) == c.toast; });
        } else {
            pump(200); // an answer that shows nothing has come by now
        }
        // The value changes only together with the picture. If it moved on while the old picture
        // stayed, the user's answer would be sent with the wrong rand.
        EXPECT_EQ(login->vLogin()->rand(), second);
    }
    // The captcha on screen still logs in.
    service.clearOverrides();
    int completions = 0;
    // The screen was presented without a completion, so one is attached now to make the success
    // countable.
    login->loginSuccess = [&completions] { ++completions; };
    fill(login, "13800138000", "sample-pass-1", answerOf(second));
    tapLogin(login);
    EXPECT_TRUE(waitUntil([&] { return completions == 1; }));
}

TEST_F(LoginViewControllerTest, ACaptchaGivenAsADataAddressShows) {
    // The 40 by 20 size serves as the mark: finding it on the image view at the end proves that
    // this picture was decoded and shown.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QByteArray body = R"({"errcode":0,"data":{"inline":"data:image/png;base64,)" +
                            png.toBase64() + R"(","rand":"data-1"}})";
    // Installed before the screen is shown, because opening it already requests a captcha.
    service.setOverride(kCaptchaPath, [body](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(sample::Answer{200, body});
    });
    AccountManager::showLoginView();
    waitForAnimations();
    auto *login = qobject_cast<LoginViewController *>(window()->topLevelViewController());
    ASSERT_TRUE(login);
    ASSERT_TRUE(waitUntil([&] { return login->vLogin()->rand() == "data-1"; }));
    auto *image = qobject_cast<CaptchaImageView *>(findByName(login->view(), "codeImg"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->image().size(), QSize(40, 20));
}

TEST(CaptchaImageViewTest, LoadsOnlyImageAddresses) {
    // The address rule is tried against this service: https is accepted on another host, plain
    // http only on the service's own host and port, so 8080 passes and 9090 does not. A data
    // address must hold an image, and other schemes, relative addresses and the empty one are
    // refused.
    const QUrl service(QStringLiteral("http://127.0.0.1:8080"));
    struct Case {
        const char *address;
        bool allowed;
    } cases[] = {
        {"https://cdn.example.org/captcha.png", true},
        {"http://127.0.0.1:8080/captcha/a.png", true},
        {"http://127.0.0.1:9090/captcha/a.png", false},
        {"http://example.org/captcha.png", false},
        {"data:image/png;base64,iVBORw0KGgo=", true},
        {"data:text/html;base64,PHNjcmlwdD4=", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"captcha/a.png", false},
        {"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(CaptchaImageView::isAllowedAddress(QUrl(QString::fromLatin1(c.address)), service),
                  c.allowed);
    }
    // With a service on https, plain http is refused even on the same host.
    EXPECT_FALSE(CaptchaImageView::isAllowedAddress(QUrl(QStringLiteral("http://127.0.0.1/x.png")),
                                                    QUrl(QStringLiteral("https://127.0.0.1"))));
}

} // namespace
