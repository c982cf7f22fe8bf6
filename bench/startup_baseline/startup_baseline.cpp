// The floor of the home screen's start-up: a QApplication, one phone-sized window with a
// QListWidget, the home screen's five form POSTs to BREVAN_BASE_URL, and the start-up trace;
// lays the list's items out and quits after the fifth answer.
#include "app/shell/StartupTrace.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

constexpr QSize kWindowSize{375, 812};
constexpr char kDefaultBaseUrl[] = "http://127.0.0.1:8080";

struct HomeRequest {
    const char *path;
    const char *body;
};

// The bodies the home screen sends for a signed-out visitor on a fresh data folder.
constexpr HomeRequest kRequests[] = {
    {"banner/banner-api/index", "is_en=0&seat_id=3"},
    {"information/information-category-api/index",
     "is_app=1&is_en=0&pages=20&pid=0&seat_id=1&start_page=0"},
    {"information/information-category-api/index",
     "is_app=1&is_en=0&pages=20&pid=0&seat_id=2&start_page=0"},
    {"information/information-api/guess-like", "is_app=1&is_en=0&num=10&pages=20&start_page=0"},
    {"information/information-category-api/index", "is_en=0&pages=20&pid=0&seat_id=3&start_page=0"},
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    StartupTrace::install();

    QListWidget list;
    list.resize(kWindowSize);
    list.show();

    QString base = qEnvironmentVariable("BREVAN_BASE_URL", QString::fromLatin1(kDefaultBaseUrl));
    if (!base.endsWith(u'/'))
        base += u'/';
    QNetworkAccessManager network;
    int pending = int(std::size(kRequests));
    for (const HomeRequest &home : kRequests) {
        QNetworkRequest request(QUrl(base).resolved(QUrl(QString::fromLatin1(home.path))));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        QNetworkReply *reply = network.post(request, QByteArray(home.body));
        QObject::connect(reply, &QNetworkReply::finished, &list, [reply, &list, &pending] {
            reply->deleteLater();
            const QJsonObject data =
                QJsonDocument::fromJson(reply->readAll()).object().value("data").toObject();
            for (const QJsonValue &item : data.value("list").toArray()) {
                const QJsonObject object = item.toObject();
                list.addItem(object.value(object.contains("title") ? "title" : "name").toString());
            }
            if (--pending == 0) {
                // Laid out now, as the app's table lays out its cells before it counts as
                // filled; left to the view's own timer, it runs before the quit in some runs
                // only, and the figures flip between two sets.
                list.doItemsLayout();
                StartupTrace::markHomeFilled();
                QCoreApplication::quit();
            }
        });
    }
    return QApplication::exec();
}
