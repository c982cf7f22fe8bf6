/*
 * Looks up an app's store record over HTTP and compares its version with the installed one. A
 * check builds the lookup request, and its reply goes either to the error path or through JSON
 * parsing, which keeps the first result as the latest record. That record then goes to the
 * caller's completion or, without one, to the version comparison that decides on the alert.
 * Failures without a completion end silently apart from the log. One shared instance holds the
 * lookup address, the installed version and the last record.
 */
#include "kit/ui/QZVersionManager.h"

#include "BuildSettings.h"
#include "kit/ui/AlertExtension.h"
#include "kit/ui/KitUiLog.h"
#include "platform/model/RecordMapper.h"
#include "platform/services/UrlOpener.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {
constexpr int kUpgradeIndex = 1;

// Reads only the leading digits, so "10-beta" gives 10 and "beta" gives 0. The cut to 18 digits
// keeps the number within qint64, whose largest value has 19.
qint64 partValue(const QString &part) {
    static const QRegularExpression kLeadingDigits(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = kLeadingDigits.match(part);
    return m.hasMatch() ? m.captured(1).left(18).toLongLong() : 0;
}
} // namespace

QZVersionManager &QZVersionManager::shared() {
    static QZVersionManager instance;
    return instance;
}

QZVersionManager::QZVersionManager()
    : m_lookupUrl(QString::fromUtf8(build::kAppStoreLookupUrl))
    , m_installedVersion(QString::fromUtf8(build::kAppVersion)) {}

void QZVersionManager::checkWithAppId(const QString &appId, Completion completed) {
    // Answered at once, so the completion runs before this call returns and no request is sent.
    if (appId.isEmpty())
        return handleError(completed,
                           QZError{kEmptyAppIdCode, QStringLiteral("App ID not is nil")});
    QUrl url(m_lookupUrl);
    // Starting from the address's own query keeps the items it already has; the id is added after
    // them.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("id"), appId); // encoded, so an id cannot add items
    url.setQuery(query);
    platform::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = kTimeoutSeconds;
    platform::HttpClient::send(
        request, this,
        [this, completed](const std::optional<QZError> &error,
                          const platform::HttpResponse &reply) {
            if (error) {
                qCWarning(lcKitUi).noquote()
                    << QStringLiteral("网络请求错误: %1").arg(error->description);
                return handleError(completed, error);
            }
            handleReply(completed, reply.body);
        });
}

void QZVersionManager::handleReply(const Completion &completed, const QByteArray &body) {
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError) {
        qCWarning(lcKitUi).noquote() << QStringLiteral("数据解析失败: %1").arg(parse.errorString());
        return handleError(completed, QZError{kParseErrorCode, parse.errorString()});
    }
    // A missing "results", or JSON that is not an object, also ends up as an empty array here.
    const QJsonArray results = doc.object().value(u"results").toArray();
    if (results.isEmpty()) {
        qCWarning(lcKitUi) << "error : results is nil";
        // The completion gets neither error nor record, so a caller must test the record and not
        // take a missing error as success.
        return handleError(completed, std::nullopt);
    }
    const AppStoreInfoDM info =
        model::RecordMapper::fromJson<AppStoreInfoDM>(results.first().toObject());
    // Stored before the completion runs, so dmInfo() already returns this record there. Failed
    // checks leave the previous one in place.
    m_dmInfo = info;
    if (completed)
        completed(std::nullopt, info);
    else if (compareVersion(info.version))
        showUpdateAlert(info);
}

void QZVersionManager::handleError(const Completion &completed,
                                   const std::optional<QZError> &error) {
    if (completed)
        completed(error, std::nullopt);
}

bool QZVersionManager::isLowerVersion(const QString &installed, const QString &published) {
    const QStringList a = installed.split(u'.');
    const QStringList b = published.split(u'.');
    // The first differing part decides: "1.2.1" against "1.3" stops at 2 < 3. "2" and "2.0" tie
    // throughout, so neither is lower.
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        const qint64 x = i < a.size() ? partValue(a.at(i)) : 0;
        const qint64 y = i < b.size() ? partValue(b.at(i)) : 0;
        if (x != y)
            return x < y;
    }
    return false;
}

bool QZVersionManager::compareVersion(const QString &version) const {
    return isLowerVersion(m_installedVersion, version);
}

bool QZVersionManager::isStorePage(const QUrl &url) {
    const QString host = QString::fromUtf8(build::kAppStoreHost).toLower();
    const QString urlHost = url.host().toLower();
    // The added dot stops a host that merely ends in the same letters from matching. An empty host
    // setting refuses every page.
    return url.isValid() && url.scheme() == u"https" && !host.isEmpty() &&
           (urlHost == host || urlHost.endsWith(u'.' + host));
}

void QZVersionManager::showUpdateAlert(const AppStoreInfoDM &info) {
    AlertExtension::showWithTitle(
        QStringLiteral("发现新版本"), info.releaseNotes, QStringLiteral("取消"),
        QStringLiteral("升级"), [page = info.trackViewUrl](int index, const QString &) {
            if (index != kUpgradeIndex)
                return;
            const QUrl url(page);
            if (!isStorePage(url)) {
                qCWarning(lcKitUi) << "not a store page, not opened:" << url.toDisplayString();
                return;
            }
            platform::UrlOpener::openUrl(url);
        });
}
