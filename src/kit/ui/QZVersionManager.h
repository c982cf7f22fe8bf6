#pragma once

#include "kit/net/QZError.h"
#include "kit/ui/AppStoreInfoDM.h"

#include <QObject>
#include <functional>
#include <optional>

// Asks the store's lookup service for an app's published record. A caller's completion gets
// (error, record); with no completion, a newer published version offers the update alert.
class QZVersionManager : public QObject {
    Q_OBJECT
public:
    using Completion =
        std::function<void(const std::optional<QZError> &, const std::optional<AppStoreInfoDM> &)>;

    static constexpr qint64 kEmptyAppIdCode = 404;
    static constexpr qint64 kParseErrorCode = 3840;
    static constexpr double kTimeoutSeconds = 3.0;

    static QZVersionManager &shared();

    // Every check answers its own completion (or none), once.
    void checkWithAppId(const QString &appId, Completion completed = {});
    std::optional<AppStoreInfoDM> dmInfo() const { return m_dmInfo; }

    // Whether the installed version orders before `version`, part by part as numbers
    // ("1.9" < "1.10"; a missing part counts as 0).
    bool compareVersion(const QString &version) const;
    static bool isLowerVersion(const QString &installed, const QString &published);
    void showUpdateAlert(const AppStoreInfoDM &info);

    // The lookup address (build setting by default); for development and tests.
    void setLookupUrl(const QString &url) { m_lookupUrl = url; }
    QString lookupUrl() const { return m_lookupUrl; }
    // The store pages "升级" may open: https on the store's host or below it.
    static bool isStorePage(const QUrl &url);

private:
    QZVersionManager();
    void handleError(const Completion &completed, const std::optional<QZError> &error);
    void handleReply(const Completion &completed, const QByteArray &body);

    QString m_lookupUrl;
    QString m_installedVersion;
    std::optional<AppStoreInfoDM> m_dmInfo;
};
