// The floor of the home screen's start-up: a QApplication, one phone-sized window whose first
// frame shows the texts of the app's first frame (the tab titles and the home skeleton's, in the
// same faces and sizes, as plain QLabels) above a QListWidget, the home screen's five form POSTs
// to BREVAN_BASE_URL, and the start-up trace; lays the list's items out and quits after the
// fifth answer.
#include "app/shell/StartupTrace.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr QSize kWindowSize{375, 812};
constexpr char kDefaultBaseUrl[] = "http://127.0.0.1:8080";

struct HomeRequest {
    const char *path;
    const char *body;
};

// The bodies the home screen sends for a signed-out visitor on a fresh data folder (in
// Simplified Chinese; English sends is_en=1).
constexpr HomeRequest kRequests[] = {
    {"banner/banner-api/index", "is_en=0&seat_id=3"},
    {"information/information-category-api/index",
     "is_app=1&is_en=0&pages=20&pid=0&seat_id=1&start_page=0"},
    {"information/information-category-api/index",
     "is_app=1&is_en=0&pages=20&pid=0&seat_id=2&start_page=0"},
    {"information/information-api/guess-like", "is_app=1&is_en=0&num=10&pages=20&start_page=0"},
    {"information/information-category-api/index", "is_en=0&pages=20&pid=0&seat_id=3&start_page=0"},
};

// The app's fonts: its phone font names resolve to this face; its system font is the
// application font with this face behind it.
constexpr char kFamily[] = "Noto Sans CJK SC";

struct Text {
    const char *zh;
    const char *en;
    int pixelSize;
    QFont::Weight weight;
    bool systemFont = false;
};

// The home skeleton's texts, top to bottom (the pull-to-refresh state first: the home screen
// starts refreshing), then the tab titles, as the app shows them.
constexpr Text kHomeTexts[] = {
    {"正在刷新数据中...", "Refreshing...", 14, QFont::Bold, true},
    {"32°", "32°", 10, QFont::Normal}, // the header's first temperature
    {"Calvera城市服务特别专区", "Calvera City Services Special Zone", 14, QFont::Medium},
    {"在线翻译", "Online translation", 16, QFont::DemiBold},
    {"热点地图", "Hot-spot map", 16, QFont::DemiBold},
    {"消费卡福利专区", "Consumption card offers", 16, QFont::Medium},
    {"猜你喜欢", "You may like", 16, QFont::Medium},
};
constexpr Text kTabTitles[] = {
    {"Brevan", "Brevan", 8, QFont::Medium},
    {"会展服务", "Exhibitions", 8, QFont::Medium},
    {"客服中心", "Service", 8, QFont::Medium},
    {"个人中心", "Me", 8, QFont::Medium},
};

// The app's choice on a first launch.
bool chinese() {
    return QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("zh-Hans"));
}

QLabel *label(const Text &text, bool zh, QWidget *parent) {
    auto *label = new QLabel(QString::fromUtf8(zh ? text.zh : text.en), parent);
    QFont font{QString::fromLatin1(kFamily)};
    if (text.systemFont) {
        font = QGuiApplication::font();
        font.setFamilies({font.family(), QString::fromLatin1(kFamily)});
    }
    font.setPixelSize(text.pixelSize);
    font.setWeight(text.weight);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    StartupTrace::install();

    QWidget window;
    window.resize(kWindowSize);
    auto *column = new QVBoxLayout(&window);
    const bool zh = chinese();
    for (const Text &text : kHomeTexts)
        column->addWidget(label(text, zh, &window));
    auto *listWidget = new QListWidget(&window);
    column->addWidget(listWidget, 1);
    auto *tabs = new QHBoxLayout;
    for (const Text &text : kTabTitles)
        tabs->addWidget(label(text, zh, &window));
    column->addLayout(tabs);
    window.show();
    QListWidget &list = *listWidget;

    QString base = qEnvironmentVariable("BREVAN_BASE_URL", QString::fromLatin1(kDefaultBaseUrl));
    if (!base.endsWith(u'/'))
        base += u'/';
    QNetworkAccessManager network;
    int pending = int(std::size(kRequests));
    for (const HomeRequest &home : kRequests) {
        QNetworkRequest request(QUrl(base).resolved(QUrl(QString::fromLatin1(home.path))));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        QByteArray body(home.body);
        if (!zh)
            body.replace("is_en=0", "is_en=1");
        QNetworkReply *reply = network.post(request, body);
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
