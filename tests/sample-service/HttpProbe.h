#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>
#include <utility>

// A blocking HTTP client for the service tests (pumps the event loop while it waits).
struct ProbeResult {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    qint64 elapsedMs = 0;
    QJsonObject json() const;
};

class HttpProbe {
public:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;
    // A form POST to baseUrl + "/" + path.
    ProbeResult post(const QString &baseUrl, const QString &path, const QByteArray &form,
                     const Headers &headers = {});
    ProbeResult get(const QString &baseUrl, const QString &path);

private:
    ProbeResult finish(QNetworkReply *reply);
    QNetworkAccessManager m_manager;
};
