/*
 * Checks how one tap on a button is recorded: its first frame, its replies and the moment its
 * content is ready. The window sends one request per path when its button is clicked and adds each
 * answer to a label, while the trace watches the network manager that carries the requests. The
 * fixture runs a local service, collects the reported taps in a list and hands the first one to
 * the test. A time for something that did not happen is expected to be negative.
 */
#include "platform/ui/core/TapTrace.h"
#include "SampleService.h"
#include "support/UiTestSupport.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <optional>

using namespace testsupport;

namespace {

// A window whose button asks the service for `paths` and shows each answer when it comes.
class TracedWindow : public QWidget {
public:
    TracedWindow(const QString &baseUrl, QStringList paths)
        : m_button(new QPushButton(QStringLiteral("open"), this))
        , m_label(new QLabel(this)) {
        resize(375, 200);
        auto *column = new QVBoxLayout(this);
        column->addWidget(m_button);
        column->addWidget(m_label);
        connect(m_button, &QPushButton::clicked, this, [this, baseUrl, paths] {
            m_label->setText(QStringLiteral("opened"));
            // With no paths nothing is sent, and the new label text is all that the click changes.
            for (const QString &path : paths) {
                QNetworkReply *reply = m_network.get(QNetworkRequest(QUrl(baseUrl + u'/' + path)));
                connect(reply, &QNetworkReply::finished, this, [this, reply] {
                    // The reply is still emitting its signal and its address is read just below,
                    // so it may only be deleted on a later turn of the event loop.
                    reply->deleteLater();
                    m_label->setText(m_label->text() + u' ' + reply->url().path());
                });
            }
        });
        ui::TapTrace::watch(&m_network);
    }
    QPushButton *button() const { return m_button; }

private:
    QNetworkAccessManager m_network;
    QPushButton *m_button;
    QLabel *m_label;
};

class TapTraceTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // A fatal failure here leaves SetUp before the listener is set, and GoogleTest then skips
        // the test body.
        ASSERT_NE(service.listen(), 0);
        ui::TapTrace::setListener([this](const ui::TapTrace::Tap &tap) { taps.append(tap); });
    }
    void TearDown() override {
        // The listener from SetUp holds `this`; replacing it keeps a later tap from reaching a
        // destroyed fixture.
        ui::TapTrace::setListener([](const ui::TapTrace::Tap &) {});
        HomeTest::TearDown();
    }
    // Taps the window's button and waits for the tap to settle.
    std::optional<ui::TapTrace::Tap> tapAndSettle(TracedWindow &window) {
        window.show();
        // Emptied before the tap, so that first() below is a record reported after this point.
        taps.clear();
        tap(window.button());
        if (!waitUntil([this] { return !taps.isEmpty(); }, 10000))
            return std::nullopt;
        return taps.first();
    }

    sample::SampleService service;
    QList<ui::TapTrace::Tap> taps;
};

TEST_F(TapTraceTest, ATapIsReadyWithTheFrameAfterItsLastReply) {
    service.addRawRoute(QStringLiteral("traced"), [](const sample::RecordedRequest &) {
        sample::Answer answer;
        answer.body = "{}";
        answer.contentType = "application/json";
        return answer;
    });
    TracedWindow window(service.baseUrl(),
                        {QStringLiteral("traced/a"), QStringLiteral("traced/b")});
    const std::optional<ui::TapTrace::Tap> traced = tapAndSettle(window);
    ASSERT_TRUE(traced);
    EXPECT_EQ(traced->replies, 2);
    EXPECT_TRUE(traced->lastReplyUrl.contains(QLatin1String("/traced/")));
    EXPECT_GE(traced->firstFrameMs, 0);
    EXPECT_GE(traced->lastReplyMs, 0);
    EXPECT_GE(traced->contentReadyMs, traced->lastReplyMs)
        << "content is ready only once its last answer is drawn";
    EXPECT_LT(traced->pageLoadedMs, 0) << "no web page was opened";
    // Two requests from one tap still make one record.
    EXPECT_EQ(taps.size(), 1);
}

TEST_F(TapTraceTest, ATapWithoutRequestsIsReadyWithItsFirstFrame) {
    TracedWindow window(service.baseUrl(), {});
    const std::optional<ui::TapTrace::Tap> traced = tapAndSettle(window);
    ASSERT_TRUE(traced);
    EXPECT_EQ(traced->replies, 0);
    EXPECT_LT(traced->lastReplyMs, 0);
    EXPECT_GE(traced->firstFrameMs, 0);
    EXPECT_EQ(traced->contentReadyMs, traced->firstFrameMs);
}

} // namespace
