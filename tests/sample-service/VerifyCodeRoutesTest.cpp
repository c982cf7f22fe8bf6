/*
 * Follows captchas and SMS codes from issue to use, over HTTP and from inside the service. A
 * client never receives an answer or a code, so the tests read them from service.verifyCodes(),
 * which holds them under the captcha's rand or under kind, country code and number. The order of
 * the requests is what matters here: an answer spends its captcha, and asking for a login captcha
 * changes what the next login has to bring.
 */
#include "HttpProbe.h"
#include "support/ServiceFixture.h"

#include "BuildSettings.h"

#include <QCryptographicHash>
#include <QImage>
#include <QUrl>

namespace {

const QString kCaptcha = QStringLiteral("base/code-api/get-code");
const QString kLogin = QStringLiteral("usermember/user-api/login");
const QString kSms = QStringLiteral("sms/index/sms-code");

QByteArray appHash(const QByteArray &password) {
    // The digest is returned as hex text, so the outer hash runs over 32 characters, a colon and
    // the salt.
    const auto md5 = [](const QByteArray &b) {
        return QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex();
    };
    return md5(md5(password) + ':' + build::kPasswordSalt);
}

class VerifyCodeRoutesTest : public testsupport::ServiceTest {
protected:
    QJsonObject post(const QString &path, const QByteArray &form) {
        return probe.post(baseUrl(), path, form).json();
    }
    // A new captcha for the number: its rand and its answer (from the service's side).
    std::pair<QString, QString> captcha(const QByteArray &phone = {}) {
        // Without a number the body is empty, which asks for the login screen's captcha; with one
        // it is the SMS dialog's. The service treats them differently, so a login test must not
        // pass a number.
        const QJsonObject data =
            post(kCaptcha, phone.isEmpty() ? "" : "phone=" + phone)[u"data"].toObject();
        const QString rand = data.value(u"rand").toString();
        const auto issued = service.verifyCodes().captcha(rand);
        // An unknown rand gives a null answer here, so a failed request shows up in the caller's
        // checks.
        return {rand, issued ? issued->answer : QString()};
    }
    // Builds a login with the right password, so that the captcha alone decides the result. A null
    // rand leaves out both captcha fields, as a client does that was never shown one.
    QByteArray login(const QString &rand, const QString &code) {
        QByteArray form =
            "scenario=login_phone&phone=13800138000&password=" + appHash("sample-pass-1") +
            "&is_en=0";
        if (!rand.isNull())
            form += "&rand=" + rand.toUtf8() + "&tu_code=" + code.toUtf8();
        return form;
    }

    HttpProbe probe;
};

TEST_F(VerifyCodeRoutesTest, TheCaptchaIsAPictureOnTheServiceAndItsAnswerStaysThere) {
    const ProbeResult reply = probe.post(baseUrl(), kCaptcha, "phone=13900001111");
    const QJsonObject data = reply.json()[u"data"].toObject();
    const QString rand = data.value(u"rand").toString();
    ASSERT_FALSE(rand.isEmpty());
    const QString answer = service.verifyCodes().captcha(rand)->answer;
    EXPECT_FALSE(data.contains(u"tu_code"));
    // The whole reply is searched, not just its known fields, so the answer can't slip out under
    // another name.
    EXPECT_FALSE(QString::fromUtf8(reply.body).contains(answer));

    const QUrl address(data.value(u"inline").toString());
    EXPECT_EQ(address.host(), QUrl(baseUrl()).host());
    // The path of a URL begins with a slash and the probe wants it without: /captcha/x.png becomes
    // captcha/x.png.
    const ProbeResult picture = probe.get(baseUrl(), address.path().mid(1));
    EXPECT_EQ(picture.contentType, "image/png");
    EXPECT_FALSE(QImage::fromData(picture.body, "PNG").isNull());
    EXPECT_EQ(probe.get(baseUrl(), "captcha/00000000000000000000000000000000.png").status, 404);
}

TEST_F(VerifyCodeRoutesTest, ALoginGetsOneAnswerPerCaptcha) {
    // The captcha fields are left out here and appended in the loop, where the rand of that pass
    // is known.
    const QByteArray wrongPassword =
        "scenario=login_phone&phone=13800138000&password=" + appHash("not-the-password") +
        "&is_en=0";
    struct Case {
        const char *what;
        bool wrongAnswer;
        bool wrongPasswordFirst;
    };
    for (const Case &c : {Case{"a wrong answer", true, false},
                          Case{"a right answer with a wrong password", false, true}}) {
        SCOPED_TRACE(c.what);
        // Each pass needs a new captcha, since the one before it has been spent.
        const auto [rand, answer] = captcha();
        if (c.wrongAnswer) {
            // An x before the right answer makes it wrong whatever the answer is.
            EXPECT_EQ(post(kLogin, login(rand, "x" + answer))[u"errcode"].toInt(),
                      sample::kCodeWrongCaptcha);
        }
        if (c.wrongPasswordFirst) {
            // The error is about the password, so the captcha was accepted first. It is spent all
            // the same, although the login failed.
            EXPECT_EQ(post(kLogin, wrongPassword + "&rand=" + rand.toUtf8() +
                                       "&tu_code=" + answer.toUtf8())[u"errcode"]
                          .toInt(),
                      sample::kCodeWrongPassword);
        }
        // The first answer used the captcha up: the right one no longer lets the login in.
        EXPECT_EQ(post(kLogin, login(rand, answer))[u"errcode"].toInt(), sample::kCodeWrongCaptcha);
        EXPECT_FALSE(service.verifyCodes().captcha(rand));
    }
    // A rand that was never issued gets the same error as a wrong answer.
    EXPECT_EQ(post(kLogin, login("unknown", "1234"))[u"errcode"].toInt(),
              sample::kCodeWrongCaptcha);
}

TEST_F(VerifyCodeRoutesTest, APasswordLoginNeedsACaptchaOnceTheLoginScreenWasGivenOne) {
    // A client never shown a captcha (a stored session renewing itself) signs in without one.
    EXPECT_EQ(post(kLogin, login(QString(), QString()))[u"errcode"].toInt(), 0);
    // A captcha for a number (the SMS dialog's) does not change that.
    captcha("13900001111");
    EXPECT_EQ(post(kLogin, login(QString(), QString()))[u"errcode"].toInt(), 0);

    // This captcha is for no number, so from here a login without an answer is refused.
    const auto [rand, answer] = captcha();
    const QJsonObject refused = post(kLogin, login(QString(), QString()));
    EXPECT_EQ(refused[u"errcode"].toInt(), sample::kCodeWrongCaptcha);
    EXPECT_FALSE(refused[u"errmsg"].toString().isEmpty());
    // The refused login named no captcha and so did not spend this one; its answer still works.
    EXPECT_EQ(post(kLogin, login(rand, answer))[u"errcode"].toInt(), 0);
    // Signed in through the captcha, the client's renewal logins carry none again.
    EXPECT_EQ(post(kLogin, login(QString(), QString()))[u"errcode"].toInt(), 0);
}

TEST_F(VerifyCodeRoutesTest, AnSmsCodeIsKeptForItsKindAndNumber) {
    auto [rand, answer] = captcha("13900001111");
    const QByteArray form = "type=reset&phone=13900001111&phone_code=86&rand=" + rand.toUtf8();
    // Unlike a login, a wrong answer does not spend the captcha here: the same rand is accepted
    // two lines below.
    EXPECT_EQ(post(kSms, form + "&tu_code=0")[u"errcode"].toInt(), sample::kCodeWrongCaptcha);
    // The refused request must not have made a code either.
    EXPECT_FALSE(service.verifyCodes().smsCode("reset", "86", "13900001111"));
    EXPECT_EQ(post(kSms, form + "&tu_code=" + answer.toUtf8())[u"errcode"].toInt(), 0);
    const auto code = service.verifyCodes().smsCode("reset", "86", "13900001111");
    ASSERT_TRUE(code);
    EXPECT_TRUE(service.verifyCodes().checkSmsCode("reset", "86", "13900001111", *code));
    // The number and the code are the same as above; only the kind differs, and that is enough to
    // refuse it.
    EXPECT_FALSE(service.verifyCodes().checkSmsCode("register", "86", "13900001111", *code));
    // The captcha served once; phone binding asks for none.
    EXPECT_EQ(post(kSms, form + "&tu_code=" + answer.toUtf8())[u"errcode"].toInt(),
              sample::kCodeWrongCaptcha);
    EXPECT_EQ(post(kSms, "type=bindphone&phone=13900001111")[u"errcode"].toInt(), 0);
    // The type is missing and the captcha is made up. The error names the parameter, so the type
    // is checked before the captcha.
    EXPECT_EQ(post(kSms, "phone=13900001111&tu_code=1&rand=1")[u"errcode"].toInt(),
              sample::kCodeBadParameter);
}

} // namespace
