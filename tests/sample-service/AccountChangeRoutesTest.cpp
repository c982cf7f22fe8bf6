/*
 * Posts forms straight to the sample service's account and content routes and checks the error
 * codes and data that come back. Registration and reset both depend on an SMS code, which
 * smsCode() issues inside the service so that no captcha is needed. Passwords travel as appHash()
 * values, and a change is confirmed by signing in or by reading the profile afterwards.
 */
#include "HttpProbe.h"
#include "support/ServiceFixture.h"

#include "BuildSettings.h"

#include <QCryptographicHash>
#include <QUrl>

namespace {

const QString kLogin = QStringLiteral("usermember/user-api/login");
const QString kRegister = QStringLiteral("usermember/user-api/register");
const QString kReset = QStringLiteral("usermember/user-api/reset-password");
const QString kUpdate = QStringLiteral("usermember/user-api/update-data");
const QString kView = QStringLiteral("usermember/user-api/view");
const QString kContent = QStringLiteral("content/content-api/view");

// Two rounds of MD5, each written as hex text: the 32 characters of the first round, a colon and
// the salt are the input of the second. Plain passwords in the forms would not match an account
// created with this hash.
QByteArray appHash(const QByteArray &password) {
    const auto md5 = [](const QByteArray &b) {
        return QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex();
    };
    return md5(md5(password) + ':' + build::kPasswordSalt);
}

class AccountChangeRoutesTest : public testsupport::ServiceTest {
protected:
    QJsonObject post(const QString &path, const QByteArray &form) {
        return probe.post(baseUrl(), path, form).json();
    }
    // The errcode of a sign-in by phone, where 0 means that the account and password were
    // accepted.
    qint64 loginCode(const QByteArray &phone, const QByteArray &password) {
        return post(kLogin,
                    "scenario=login_phone&phone=" + phone + "&password=" + appHash(password))
            .value(u"errcode")
            .toInteger();
    }
    // Issues a code and reads it back under the same type, calling code and number. The
    // dereference relies on the issue just before it, so keep the two calls together with equal
    // arguments.
    QByteArray smsCode(const QString &type, const QString &phoneCode, const QString &phone) {
        service.verifyCodes().issueSmsCode(type, phoneCode, phone);
        return service.verifyCodes().smsCode(type, phoneCode, phone)->toUtf8();
    }

    HttpProbe probe;
};

TEST_F(AccountChangeRoutesTest, RegistrationNeedsItsSmsCodeOnceAndTheAccountSignsIn) {
    const QByteArray form = "scenario=register_phone&phone=7700900456&email=new@example.com"
                            "&is_en=0&password=" +
                            appHash("visit-2024");
    // No code has been issued for this number yet, so any value is refused with 20005.
    EXPECT_EQ(post(kRegister, form + "&code=000000").value(u"errcode").toInt(), 20005);

    // The calling code of the SMS request is not sent again; the service remembers it.
    const QByteArray code = smsCode("register", "44", "7700900456");
    EXPECT_EQ(post(kRegister, form + "&code=" + code).value(u"errcode").toInt(), 0);
    EXPECT_EQ(loginCode("7700900456", "visit-2024"), 0);
    // The first success used the code up, so sending it again counts as a wrong code.
    EXPECT_EQ(post(kRegister, form + "&code=" + code).value(u"errcode").toInt(), 20005);
    const QByteArray again = smsCode("register", "44", "7700900456");
    // With a fresh code the answer changes to 20006, because the number now has an account. The
    // two results together show that the code is checked before the number.
    EXPECT_EQ(post(kRegister, form + "&code=" + again).value(u"errcode").toInt(), 20006);
}

TEST_F(AccountChangeRoutesTest, AResetWithItsCodeReplacesThePassword) {
    // The reset form carries the same scenario value as a registration; the path tells them apart.
    const QByteArray form =
        "scenario=register_phone&phone=13800138000&is_en=0&password=" + appHash("fresh-pass-9");
    EXPECT_EQ(post(kReset, form + "&code=123").value(u"errcode").toInt(), 20005);
    EXPECT_EQ(post(kReset, form + "&code=" + smsCode("reset", "86", "13800138000"))
                  .value(u"errcode")
                  .toInt(),
              0);
    // The old password must stop working as well as the new one start, or the reset would merely
    // have added one.
    EXPECT_EQ(loginCode("13800138000", "sample-pass-1"), 20002);
    EXPECT_EQ(loginCode("13800138000", "fresh-pass-9"), 0);
}

TEST_F(AccountChangeRoutesTest, UpdatesNeedATokenAndShowInTheProfile) {
    EXPECT_EQ(post(kUpdate, "address=Japan").value(u"errcode").toInt(), 10000);
    const QJsonObject login =
        post(kLogin, "scenario=login_phone&phone=13800138000&password=" + appHash("sample-pass-1"));
    // The token sits two levels down, under data.token.token. A missing level yields an empty
    // string here, which the assertion below catches.
    const QByteArray token = login[u"data"][u"token"][u"token"].toString().toUtf8();
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(post(kUpdate, "token=" + token + "&address=Japan&countries=1&sex=0&wechate=0")
                  .value(u"errcode")
                  .toInt(),
              0);
    // Read back through another route, so the update must have been stored and not just
    // acknowledged.
    const QJsonObject profile = post(kView, "token=" + token)[u"data"].toObject();
    EXPECT_EQ(profile.value(u"address").toString(), "Japan");
    EXPECT_EQ(profile.value(u"sex").toString(), "1"); // 0 means "not given"
}

TEST_F(AccountChangeRoutesTest, ContentPagesComeAsHtmlOrAsAnAddressThatIsServed) {
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        const QJsonObject data =
            post(kContent, "type=" + QByteArray::number(type) + "&action_id=0&is_en=1")[u"data"]
                .toObject();
        const int linkType = data.value(u"link_type").toInt();
        // Type 2 is the one answered with an address in param; types 1, 3, 4 and 5 bring their
        // HTML inline in content.
        if (type == 2) {
            ASSERT_EQ(linkType, 2);
            const QUrl address(data.value(u"param").toString());
            // The probe takes a path without its leading slash, so mid(1) turns "/a/b" into "a/b".
            const ProbeResult page = probe.get(baseUrl(), address.path().mid(1));
            EXPECT_TRUE(QString::fromUtf8(page.body).contains("About us"));
        } else {
            EXPECT_EQ(linkType, 3);
            // A page of its own, laid out for the phone.
            const QString content = data.value(u"content").toString();
            EXPECT_TRUE(content.startsWith("<!doctype html>"));
            EXPECT_TRUE(content.contains("name=\"viewport\""));
            EXPECT_TRUE(content.contains("<h2>"));
        }
    }
    // A type outside 1 to 5 is an error of its own, not an empty page.
    EXPECT_EQ(post(kContent, "type=9").value(u"errcode").toInt(), 1001);
}

} // namespace
