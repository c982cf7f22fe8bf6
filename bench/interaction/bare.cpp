// The bare Qt reference of the interaction benchmark: a phone-sized window with a button per
// step; a tap opens a page that sends the requests the app sent for that tap (read from the file
// the driver wrote) and draws a row for each item of their answers and each picture, or, for the
// web pages, a bare QWebEngineView loading the app's page, with the app's flags (no GL context,
// Qt Quick's software renderer, the same Chromium switches). Shares only the tap trace with the
// app, and writes the same lines.
#include "Interaction.h"
#include "platform/ui/core/TapTrace.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <optional>
#include <unistd.h>

using namespace interaction;

namespace {

// As the app's engine module sets them before its first page.
void prepareEngine() {
    // Flags already in the environment are kept and the list below only adds to them. The
    // variables must be set before the first QWebEngineView, since the engine reads them when it
    // starts.
    QStringList flags =
        qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(u' ', Qt::SkipEmptyParts);
    // Chromium will not start as root with its sandbox on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    for (const char *flag : {"--disable-background-networking", "--disable-component-update",
                             "--disable-domain-reliability", "--disable-breakpad", "--no-pings",
                             "--dns-prefetch-disable"}) {
        // Whole flags are compared, so one the caller has already passed is not added twice.
        if (!flags.contains(QLatin1String(flag)))
            flags.append(QLatin1String(flag));
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.join(u' ').toLocal8Bit());
    // Qt Quick takes the graphics API only before its first window is made, and the web view draws
    // through Qt Quick.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

// The first strings of each object in the first list of objects in the answer.
QStringList rowsOf(const QJsonValue &value) {
    // An array answers with its own objects first. Objects in it with no string still give a row,
    // an empty one, so the row count follows the item count.
    if (value.isArray()) {
        QStringList rows;
        for (const QJsonValue &item : value.toArray()) {
            if (!item.isObject())
                continue;
            QStringList texts;
            const QJsonObject object = item.toObject();
            // QJsonObject iterates in key order, not in the order of the text:
            // {"name":"A","id":7,"area":"B"} gives "B · A", the number being passed over.
            for (auto it = object.begin(); it != object.end() && texts.size() < 2; ++it) {
                if (it->isString())
                    texts.append(it->toString());
            }
            rows.append(texts.join(QLatin1String(" · ")));
        }
        if (!rows.isEmpty())
            return rows;
    }
    // Depth first through the members, stopping at the first that gives rows:
    // {"code":0,"data":{"list":[{"t":"x"}]}} goes through data to list and answers one row, "x".
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QStringList rows = rowsOf(*it);
            if (!rows.isEmpty())
                return rows;
        }
    }
    return {};
}

// Index 0 of the stack is the page of buttons, and a tap puts one page on top of it. The caller
// goes back before the next tap, because the buttons can only be clicked while their page is the
// current one.
class Bare : public QWidget {
public:
    explicit Bare(const QJsonObject &plan)
        : m_plan(plan) {
        resize(375, 812);
        m_stack = new QStackedLayout(this);
        auto *home = new QWidget;
        auto *column = new QVBoxLayout(home);
        for (const QString &step : kSteps) {
            auto *button = new QPushButton(step, home);
            column->addWidget(button);
            m_buttons.insert(step, button);
            connect(button, &QPushButton::clicked, this, [this, step] { open(step); });
        }
        column->addStretch();
        m_stack->addWidget(home);
    }

    QPushButton *button(const QString &step) const { return m_buttons.value(step); }

    // The page is deleted, not just hidden, so its web view or list is gone before the next step
    // is measured. On the home page this does nothing.
    void back() {
        QWidget *page = m_stack->currentWidget();
        m_stack->setCurrentIndex(0);
        if (page != m_stack->widget(0))
            delete page;
    }

private:
    void open(const QString &step) {
        // A step the plan lacks gives an empty object: the page still opens, with no requests
        // sent.
        const QJsonObject plan = m_plan.value(step).toObject();
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new QLabel(step, page));
        if (isWebStep(step)) {
            auto *view = new QWebEngineView(page);
            column->addWidget(view, 1);
            view->load(QUrl(plan.value(QLatin1String("url")).toString()));
        } else {
            auto *list = new QListWidget(page);
            list->setIconSize(QSize(80, 80));
            column->addWidget(list, 1);
            // The requests go out together, without waiting for one another. Their answers come
            // through the event loop, so the page is already on the stack when the first one
            // arrives.
            for (const QJsonValue &request : plan.value(QLatin1String("requests")).toArray())
                send(request.toObject(), list);
        }
        m_stack->addWidget(page);
        m_stack->setCurrentWidget(page);
    }

    void send(const QJsonObject &request, QListWidget *list) {
        QUrl url(qEnvironmentVariable("BREVAN_BASE_URL") + u'/' +
                 request.value(QLatin1String("path")).toString());
        url.setQuery(request.value(QLatin1String("query")).toString());
        QNetworkRequest outgoing(url);
        const QByteArray type = request.value(QLatin1String("type")).toString().toLatin1();
        if (!type.isEmpty())
            outgoing.setHeader(QNetworkRequest::ContentTypeHeader, type);
        const QByteArray method = request.value(QLatin1String("method")).toString().toLatin1();
        QNetworkReply *reply = m_network.sendCustomRequest(
            outgoing, method, request.value(QLatin1String("body")).toString().toUtf8());
        // back() may delete the list while a request is still under way. The guard is then null
        // and the answer is dropped, though the reply itself is still released.
        QPointer<QListWidget> guard(list);
        connect(reply, &QNetworkReply::finished, this, [reply, guard] {
            reply->deleteLater();
            const QByteArray body = reply->readAll();
            if (!guard)
                return;
            if (reply->header(QNetworkRequest::ContentTypeHeader)
                    .toString()
                    .startsWith(QLatin1String("image/"))) {
                QImage image;
                if (image.loadFromData(body)) {
                    guard->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(image)), {}));
                    // Noted once the item is in the list, and only for bytes that decoded.
                    ui::TapTrace::notePicture();
                }
                return;
            }
            for (const QString &row : rowsOf(QJsonDocument::fromJson(body).object()))
                guard->addItem(row);
        });
    }

    QJsonObject m_plan;
    QStackedLayout *m_stack = nullptr;
    QHash<QString, QPushButton *> m_buttons;
    QNetworkAccessManager m_network;

public:
    QNetworkAccessManager *network() { return &m_network; }
};

} // namespace

int main(int argc, char *argv[]) {
    // Must be set before the application object exists, as Qt WebEngine requires when it is first
    // used later on.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    for (const char *variable : {"QT_XCB_GL_INTEGRATION", "QT_QPA_OFFSCREEN_NO_GLX"}) {
        // The fourth letter tells the two apart: QT_XCB_GL_INTEGRATION has an X there and gets
        // "none", the other gets "1". A value set by the caller stays.
        if (!qEnvironmentVariableIsSet(variable))
            qputenv(variable, variable[3] == 'X' ? "none" : "1");
    }
    QApplication app(argc, argv);
    // With no argument the name is empty, the open fails and the program ends with code 2.
    QFile planFile(app.arguments().value(1));
    if (!planFile.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("error no plan"));
        return 2;
    }
    Bare bare(QJsonDocument::fromJson(planFile.readAll()).object());
    ui::TapTrace::setListener([](const ui::TapTrace::Tap &) {});
    ui::TapTrace::watch(bare.network());
    bare.show();
    // Run from inside exec(), because QCoreApplication::exit has no effect before the event loop
    // has started.
    QTimer::singleShot(0, &app, [&bare] {
        waitUntil([&bare] { return bare.windowHandle() && bare.windowHandle()->isExposed(); },
                  10000);
        waitMs(1000);
        // Read before the engine is prepared and before any page is opened, so the later figures
        // are measured from a plain window.
        const Status home = readStatus();
        prepareEngine();
        std::optional<ui::TapTrace::Tap> last;
        ui::TapTrace::setListener([&last](const ui::TapTrace::Tap &tap) { last = tap; });
        for (const QString &step : kSteps) {
            waitMs(1500);
            say(QStringLiteral("step ") + step);
            // Cleared before the tap, or the result of the step before would end the wait at once.
            last.reset();
            tap(bare.button(step));
            if (waitUntil([&last] { return last.has_value(); }, 30000))
                sayTap(step, last->firstFrameMs, last->contentReadyMs);
            else
                say(QStringLiteral("error no settled tap for ") + step);
            if (step == kFirstPage) {
                waitMs(1000);
                // The engine's libraries are linked into this program and loaded before main, so
                // the home figures also serve as the "libraries" figures. The line keeps its nine
                // numbers.
                sayMemory(home, home, readStatus());
            }
            // Said before going back, and after a timeout too, so the driver can close the step's
            // range of requests.
            say(QStringLiteral("step-end ") + step);
            bare.back();
        }
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
