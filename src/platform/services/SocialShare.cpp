/*
 * Records what is asked of the social apps and replies with answers set beforehand. All state sits
 * in one process-wide Records object: registerApp fills the list that handleOpenURL matches
 * against, while setAuthAnswer and setShareAnswer fill the maps that authorize and share consult.
 * Both of those choose their answer at once but deliver it on a later turn of the event loop.
 */
#include "platform/services/SocialShare.h"

#include "platform/services/ServicesLog.h"

#include <QCoreApplication>
#include <QMap>
#include <QTimer>

namespace platform {
namespace {

// The lists keep call order and duplicates; the maps hold one value per platform, the latest set.
// A platform missing from an answer map fails as not installed.
struct Records {
    QList<QPair<SocialShare::Platform, QString>> registrations;
    QList<QUrl> urls;
    QList<SocialShare::AuthRequest> authRequests;
    QList<SocialShare::ShareRecord> shares;
    QMap<SocialShare::Platform, bool> installed;
    QMap<SocialShare::Platform, SocialShare::AuthAnswer> authAnswers;
    QMap<SocialShare::Platform, SocialShare::ShareAnswer> shareAnswers;
};

Records &records() {
    static Records shared;
    return shared;
}

const char *nameOf(SocialShare::Platform platform) {
    switch (platform) {
    case SocialShare::Platform::WeChat:
        return "WeChat";
    case SocialShare::Platform::QQ:
        return "QQ";
    case SocialShare::Platform::Weibo:
        return "Weibo";
    }
    return "";
}

const char *nameOf(SocialShare::ShareTarget target) {
    switch (target) {
    case SocialShare::ShareTarget::WeChatSession:
        return "WeChat friends";
    case SocialShare::ShareTarget::WeChatTimeline:
        return "WeChat timeline";
    case SocialShare::ShareTarget::QQFriend:
        return "QQ friends";
    case SocialShare::ShareTarget::QQZone:
        return "QQ zone";
    case SocialShare::ShareTarget::Weibo:
        return "Weibo";
    }
    return "";
}

// Runs fn on a later turn of the main loop, as the app's return to this one would.
void later(std::function<void()> fn) {
    // The application object is the timer's context, so fn runs in that object's thread and is
    // dropped if the application goes first.
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(fn));
}

} // namespace

int SocialShare::notInstalledCode(Platform platform) {
    switch (platform) {
    case Platform::WeChat:
        return -5;
    case Platform::QQ:
        return -6;
    case Platform::Weibo:
        return -7;
    }
    return 0;
}

// Answers are set per platform, not per target, so one answer for WeChat covers both its friends
// and its timeline.
SocialShare::Platform SocialShare::platformOf(ShareTarget target) {
    switch (target) {
    case ShareTarget::WeChatSession:
    case ShareTarget::WeChatTimeline:
        return Platform::WeChat;
    case ShareTarget::QQFriend:
    case ShareTarget::QQZone:
        return Platform::QQ;
    case ShareTarget::Weibo:
        return Platform::Weibo;
    }
    return Platform::WeChat;
}

void SocialShare::registerApp(Platform platform, const QString &appId) {
    records().registrations.append({platform, appId});
    qCDebug(lcServices) << "social: registered" << nameOf(platform);
}

// The URL is recorded whether or not it is taken. The scheme must equal a registered id or its
// prefixed form: id "100" registered for QQ takes "100" and "tencent100", and id "5" for Weibo
// takes "5" and "wb5". Case is ignored because QUrl lower-cases schemes while ids may hold
// capitals.
bool SocialShare::handleOpenURL(const QUrl &url) {
    records().urls.append(url);
    qCDebug(lcServices) << "social: handed" << url.scheme() << "URL";
    for (const auto &[platform, appId] : records().registrations) {
        const QString scheme = url.scheme();
        // Without the empty check, an empty id would match a URL that has no scheme.
        if (!appId.isEmpty() && scheme.compare(appId, Qt::CaseInsensitive) == 0)
            return true;
        if (platform == Platform::QQ &&
            scheme.compare(QStringLiteral("tencent") + appId, Qt::CaseInsensitive) == 0)
            return true;
        if (platform == Platform::Weibo &&
            scheme.compare(QStringLiteral("wb") + appId, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool SocialShare::isInstalled(Platform platform) {
    return records().installed.value(platform, false);
}

void SocialShare::authorize(const AuthRequest &request, AuthCompletion completion) {
    records().authRequests.append(request);
    qCDebug(lcServices) << "social: authorisation asked of" << nameOf(request.platform) << "scope"
                        << request.scope;
    AuthAnswer answer;
    // Only the answer map decides here; the installed flag is not consulted, so setInstalled alone
    // does not make an authorisation succeed.
    if (records().authAnswers.contains(request.platform)) {
        answer = records().authAnswers.value(request.platform);
    } else {
        answer.message = QStringLiteral("%1 is not installed")
                             .arg(QString::fromLatin1(nameOf(request.platform)));
        answer.errorCode = notInstalledCode(request.platform);
    }
    // The answer is captured by value, so a later setAuthAnswer or clearRecords does not change a
    // reply already on its way.
    if (completion)
        later([completion = std::move(completion), answer] { completion(answer); });
}

void SocialShare::share(ShareTarget target, const ShareMessage &message,
                        ShareCompletion completion) {
    records().shares.append({target, message});
    qCDebug(lcServices) << "social: share to" << nameOf(target) << "of" << message.link;
    const Platform platform = platformOf(target);
    // The failure is the default, replaced when an answer was set: a share to QQZone with none set
    // yields success false and code -6.
    ShareAnswer answer{false, notInstalledCode(platform)};
    if (records().shareAnswers.contains(platform))
        answer = records().shareAnswers.value(platform);
    if (completion)
        later([completion = std::move(completion), answer] { completion(answer); });
}

void SocialShare::setInstalled(Platform platform, bool installed) {
    records().installed.insert(platform, installed);
}

void SocialShare::setAuthAnswer(Platform platform, const AuthAnswer &answer) {
    records().authAnswers.insert(platform, answer);
}

void SocialShare::setShareAnswer(Platform platform, const ShareAnswer &answer) {
    records().shareAnswers.insert(platform, answer);
}

QList<QPair<SocialShare::Platform, QString>> SocialShare::registrations() {
    return records().registrations;
}

QList<QUrl> SocialShare::handedUrls() {
    return records().urls;
}

QList<SocialShare::AuthRequest> SocialShare::authRequests() {
    return records().authRequests;
}

QList<SocialShare::ShareRecord> SocialShare::shares() {
    return records().shares;
}

// Registrations go too, so handleOpenURL takes no URL until registerApp is called again.
void SocialShare::clearRecords() {
    records() = {};
}

} // namespace platform
