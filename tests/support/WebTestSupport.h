#pragma once

#include "SampleService.h"
#include "platform/ui/web/WebEngine.h"
#include "platform/ui/web/WebView.h"
#include "support/UiTestSupport.h"

#include <QHash>
#include <QSharedPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace testsupport {

// HTML pages a test serves from the sample service under "test-pages/<name>".
class TestPages {
public:
    explicit TestPages(sample::SampleService &service)
        : m_service(service)
        , m_pages(QSharedPointer<QHash<QString, QByteArray>>::create()) {
        auto pages = m_pages;
        service.addRawRoute(QStringLiteral("test-pages"),
                            [pages](const sample::RecordedRequest &r) {
                                const QString name = r.path.section(u'/', 1);
                                sample::Answer answer;
                                if (!pages->contains(name)) {
                                    answer.status = 404;
                                    answer.body = "no such page";
                                    answer.contentType = "text/plain";
                                    return answer;
                                }
                                answer.body = pages->value(name);
                                answer.contentType = "text/html; charset=utf-8";
                                return answer;
                            });
    }

    void add(const QString &name, const QByteArray &html) { m_pages->insert(name, html); }
    // A page whose connection is dropped unanswered while reachable() is false.
    void addFlaky(const QString &name, const QByteArray &html, std::function<bool()> reachable) {
        add(name, html);
        m_service.setOverride(
            QStringLiteral("test-pages/") + name,
            [reachable](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
                if (reachable())
                    return std::nullopt;
                sample::Answer dropped;
                dropped.dropConnection = true;
                return dropped;
            });
    }
    // host replaces 127.0.0.1 (for example "localhost", another site on the same service).
    QUrl url(const QString &name, const QString &host = {}) const {
        QUrl url(m_service.baseUrl() + QStringLiteral("/test-pages/") + name);
        if (!host.isEmpty())
            url.setHost(host);
        return url;
    }

private:
    sample::SampleService &m_service;
    QSharedPointer<QHash<QString, QByteArray>> m_pages;
};

// A page that begins to arrive and then breaks off: it promises more than it sends, and the
// connection closes once the start is out.
class BrokenOffPage {
public:
    explicit BrokenOffPage(const QByteArray &start) {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, start] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, start] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
                              "Content-Length: 100000\r\n\r\n" +
                              start);
                // The start is shown before the connection goes.
                QTimer::singleShot(300, socket, [socket] { socket->disconnectFromHost(); });
            });
        });
    }
    QUrl url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/page").arg(m_server.serverPort()));
    }

private:
    QTcpServer m_server;
};

// A shown window and the sample service with its test pages; the engine keeps nothing on disk.
class WebScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (!ui::WebEngine::isStarted())
            ui::WebEngine::setOffTheRecord(true);
        service.setContentDay(sample::Content::kWrittenFor);
        ASSERT_NE(service.listen(), 0);
    }

    sample::SampleService service;
    TestPages pages{service};
};

// Runs the script in the view's page and waits for its value (invalid, and the test failed, on a
// time-out).
inline QVariant evaluateScript(ui::WebView *web, const QString &script, int timeoutMs = 30000) {
    QVariant result;
    bool done = false;
    web->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    EXPECT_WAIT([&] { return done; }, timeoutMs) << script.toStdString();
    return result;
}

// The user's tap on the page's element with this id, through the window as any tap: the engine
// takes it for a user's gesture, which a script's click is not.
// A tap the page saw: until its first frames are shown, the engine drops input, so the tap is
// repeated until the page has taken a press or has begun to leave.
inline void tapInPage(ui::WebView *web, const QString &id) {
    const QVariantList centre =
        evaluateScript(web, QStringLiteral("(function () {"
                                           "  var r = document.getElementById('%1')"
                                           "      .getBoundingClientRect();"
                                           "  return [r.left + r.width / 2, r.top + r.height / 2];"
                                           "})()")
                                .arg(id))
            .toList();
    ASSERT_EQ(centre.size(), 2) << "no element " << id.toStdString();
    evaluateScript(web, QStringLiteral("window.brevanPressed = false;"
                                       "document.addEventListener('pointerdown', function () {"
                                       "  window.brevanPressed = true; }, {capture: true});"));
    const QUrl before = web->url();
    const qreal zoom = web->zoomFactor();
    const QPoint inPage(qRound(centre.at(0).toDouble() * zoom),
                        qRound(centre.at(1).toDouble() * zoom));
    for (int attempt = 0; attempt < 5; ++attempt) {
        tapAt(web->window(), web->contentView()->mapTo(web->window(), inPage));
        if (waitUntil(
                [&] {
                    return web->url() != before ||
                           evaluateScript(web, QStringLiteral("window.brevanPressed === true"))
                               .toBool();
                },
                1000))
            return;
    }
    ADD_FAILURE() << "the page took no tap on " << id.toStdString();
}

} // namespace testsupport
