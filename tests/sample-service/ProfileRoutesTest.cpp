/*
 * Drives login, profile view, profile update, phone change and password change as a client would,
 * one form post at a time. login() stores the token of the new session, and profile() and the
 * later forms send it, so a test has to log in first. Most steps make a change or expect a
 * refusal, then read the profile or log in again to see what the service really kept. SMS codes
 * are taken straight from the service, since no message is sent.
 */
#include "HttpProbe.h"
#include "support/ServiceFixture.h"

#include "AccountEdits.h"

#include <QUrlQuery>

namespace {

const QString kLogin = QStringLiteral("usermember/user-api/login");
const QString kView = QStringLiteral("usermember/user-api/view");
const QString kUpdate = QStringLiteral("usermember/user-api/update-data");
const QString kChangePhone = QStringLiteral("usermember/user-api/change-phone");
const QString kResetPassOld = QStringLiteral("usermember/user-api/reset-pass-old");

// The forms carry this hash in place of the password, computed by the service's own function so
// that both sides agree.
QByteArray hashOf(const QString &password) {
    return sample::AccountEdits::passwordHash(password).toUtf8();
}

class ProfileRoutesTest : public testsupport::ServiceTest {
protected:
    QJsonObject post(const QString &path, const QByteArray &form) {
        return probe.post(baseUrl(), path, form).json();
    }
    // A reply without errcode, or no JSON at all, gives -1 and so cannot pass as success.
    int errcode(const QString &path, const QByteArray &form) {
        return post(path, form)[u"errcode"].toInt(-1);
    }
    // Replaces the stored token on each call. A refused login carries none, which leaves the token
    // empty, so a test must not go on using it afterwards.
    int login(const QByteArray &phone, const QByteArray &hash) {
        const QJsonObject reply =
            post(kLogin, "scenario=login_phone&phone=" + phone + "&password=" + hash + "&is_en=0");
        token = reply[u"data"].toObject()[u"token"].toObject()[u"token"].toString().toUtf8();
        return reply[u"errcode"].toInt(-1);
    }
    QJsonObject profile() { return post(kView, "is_en=0&token=" + token)[u"data"].toObject(); }

    HttpProbe probe;
    QByteArray token;
};

TEST_F(ProfileRoutesTest, AnUpdateChangesOnlyTheFieldsItCarries) {
    ASSERT_EQ(login("13800138000", hashOf("sample-pass-1")), 0);
    const QString email = profile()[u"email"].toString();
    // The address is not sent here, yet it reads 中国 afterwards: it follows from countries=1.
    EXPECT_EQ(errcode(kUpdate, "countries=1&is_en=0&nickname=Kite&sex=0&token=" + token), 0);
    EXPECT_EQ(profile()[u"nickname"].toString(), "Kite");
    EXPECT_EQ(profile()[u"address"].toString(), "中国");
    // An empty head_url is a value and clears the field, whereas the nickname, absent from this
    // form, must stay "Kite". The phone is sent but must be ignored.
    EXPECT_EQ(errcode(kUpdate, "address=Chile&head_url=&is_en=0&phone=1&token=" + token), 0);
    const QJsonObject after = profile();
    EXPECT_EQ(after[u"nickname"].toString(), "Kite");
    EXPECT_EQ(after[u"address"].toString(), "Chile");
    EXPECT_EQ(after[u"head_url"].toString(), "");
    EXPECT_EQ(after[u"phone"].toString(), "13800138000"); // only with an SMS code
    EXPECT_EQ(after[u"email"].toString(), email);
    EXPECT_EQ(errcode(kUpdate, "nickname=x&token=stale"), sample::kCodeSessionExpired);
}

TEST_F(ProfileRoutesTest, ANewNumberNeedsItsSmsCodeAndThenSignsIn) {
    ASSERT_EQ(login("13800138000", hashOf("sample-pass-1")), 0);
    // The code is issued for one purpose, country code and number, so it has to be requested for
    // the very number used below.
    const QString code =
        service.verifyCodes().issueSmsCode("setphone", "86", QStringLiteral("13911112222"));
    EXPECT_EQ(errcode(kChangePhone, "code=" + code.toUtf8() + "&token=" + token),
              sample::kCodeBadParameter); // no number
    EXPECT_EQ(errcode(kChangePhone, "code=000000x&phone=13911112222&token=" + token),
              sample::kCodeBadParameter);
    // This code is valid for its number, so the refusal must come from the number being in use.
    const QString taken =
        service.verifyCodes().issueSmsCode("setphone", "86", QStringLiteral("447700900123"));
    EXPECT_EQ(
        errcode(kChangePhone, "code=" + taken.toUtf8() + "&phone=447700900123&token=" + token),
        sample::kCodeBadParameter); // another account's number
    EXPECT_EQ(profile()[u"phone"].toString(), "13800138000");
    // The code still works after the refused attempts above, including the one that sent it
    // without a number.
    EXPECT_EQ(errcode(kChangePhone, "code=" + code.toUtf8() + "&phone=13911112222&token=" + token),
              0);
    EXPECT_EQ(profile()[u"phone"].toString(), "13911112222");
    EXPECT_EQ(login("13911112222", hashOf("sample-pass-1")), 0);
    // The old number is now unknown, which is a different answer from a wrong password.
    EXPECT_EQ(login("13800138000", hashOf("sample-pass-1")), sample::kCodeUnknownAccount);
}

TEST_F(ProfileRoutesTest, APasswordChangeNeedsTheCurrentHashAndReplacesIt) {
    ASSERT_EQ(login("13800138000", hashOf("sample-pass-1")), 0);
    // Keeps the session of the first login, because login() overwrites the token.
    const QByteArray session = token;
    // Three refusals: a wrong current hash, the current password sent in plain text instead of
    // hashed, and a form with no new password.
    struct Case {
        QByteArray form;
        int errcode;
    } refused[] = {
        {"old_pass=" + hashOf("wrong-pass-9") + "&password=" + hashOf("new-pass-22"),
         sample::kCodeWrongPassword},
        {"old_pass=sample-pass-1&password=" + hashOf("new-pass-22"), sample::kCodeWrongPassword},
        {"old_pass=" + hashOf("sample-pass-1"), sample::kCodeBadParameter},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.form.toStdString());
        EXPECT_EQ(errcode(kResetPassOld, c.form + "&token=" + session), c.errcode);
    }
    // Shows that no refused attempt changed the password, and stores a new token for the change
    // below.
    EXPECT_EQ(login("13800138000", hashOf("sample-pass-1")), 0);

    EXPECT_EQ(errcode(kResetPassOld, "old_pass=" + hashOf("sample-pass-1") +
                                         "&password=" + hashOf("new-pass-22") + "&token=" + token),
              0);
    // Both logins are needed: the old hash must stop working and the new one must start.
    EXPECT_EQ(login("13800138000", hashOf("sample-pass-1")), sample::kCodeWrongPassword);
    EXPECT_EQ(login("13800138000", hashOf("new-pass-22")), 0);
}

} // namespace
