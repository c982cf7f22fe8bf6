/*
 * Taps a collect button built on a fake account service and checks what it sends, shows and emits.
 * The fixture places the button and a separate toast view under one root, and messages reach that
 * view through an installed toast sink, where toast() reads them back. A test gives the button an
 * item id and a signed-in account, taps, then waits on the button or the toast because the answer
 * comes later. Requests recorded under kCollect show how many taps led to a save.
 */
#include "app/components/CollectButton.h"
#include "app/session/AccountManager.h"
#include "kit/ui/HUDToastSink.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/overlays/Hud.h"
#include "support/AccountServiceTest.h"
#include "support/UiTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace testsupport;

namespace {

const QString kCollect = QStringLiteral("information/information-api/add-collect");

class CollectButtonTest : public AccountServiceTest {
protected:
    void SetUp() override {
        AccountServiceTest::SetUp();
        // Titles and toasts are compared with Chinese text, so the language is fixed before the
        // button is made.
        platform::UserDefaults::setValue(QStringLiteral("appLanguage"), QStringLiteral("zh-Hans"));
        // The sink is installed by address and belongs to the fixture, so TearDown uninstalls it
        // before the fixture is destroyed.
        QZToastSink::install(&toasts);
        root.resize(375, 200);
        root.show();
        toastView.setParent(&root);
        toastView.resize(375, 200);
        button = new CollectButton(CollectButton::Look::Header, &root);
        button->setGeometry(10, 10, 80, 27);
        button->show();
        button->setToastView(&toastView);
    }
    void TearDown() override {
        releasePending();
        QZToastSink::install(nullptr);
        AccountServiceTest::TearDown();
    }
    // Fills the shared account directly with an id and a token issued for it, without going
    // through the login screen. The first test calls it after a signed-out tap on the same button.
    void signIn() {
        AccountModel &account = AccountManager::shared().account();
        account.uid = QStringLiteral("10001");
        account.accessToken = service.issueToken(account.uid).token;
    }
    // A HUD that is already hiding counts as no toast, so a wait on this text succeeds only while
    // the message is up.
    QString toast() const {
        const ui::Hud *hud = ui::Hud::forView(&toastView);
        return hud && !hud->isHiding() ? hud->text() : QString();
    }

    HUDToastSink toasts;
    // Declared before toastView, which becomes its child. Members are destroyed in reverse order,
    // so toastView leaves its parent before root deletes the children it still has.
    ui::View root;
    ui::View toastView;
    CollectButton *button = nullptr;
};

TEST_F(CollectButtonTest, SavesOnceBehindTheLoginGateAndStaysSaved) {
    // Nothing to save before the item is known, signed in or not.
    tap(button);
    // Gives a late login screen time to appear, so that the empty list below means something.
    pump(50);
    EXPECT_TRUE(presented.isEmpty());
    button->setItemId(QStringLiteral("4001"));

    tap(button);
    EXPECT_EQ(presented.size(), 1) << "signed out: the login screen";
    pump(100);
    EXPECT_TRUE(service.requests(kCollect).isEmpty());

    signIn();
    QSignalSpy saved(button, &CollectButton::collected);
    tap(button);
    tap(button); // while the save is under way
    ASSERT_TRUE(waitUntil([&] { return button->isCollected(); }));
    EXPECT_EQ(button->title(), QStringLiteral("已收藏"));
    EXPECT_EQ(toast(), QStringLiteral("已收藏"));
    EXPECT_EQ(saved.size(), 1);
    EXPECT_FALSE(button->isUserInteractionEnabled());
    EXPECT_EQ(button->backgroundColor(), QColor(242, 242, 242));
    tap(button);
    pump(100);
    // This count covers the whole test: the tap without an item, the signed-out tap, the double
    // tap and the tap on the saved button add up to one request.
    const QList<sample::RecordedRequest> sent = service.requests(kCollect);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].field(QStringLiteral("inid")), QStringLiteral("4001"));
    EXPECT_EQ(sent[0].field(QStringLiteral("type")), QStringLiteral("3"));
}

TEST_F(CollectButtonTest, AFailedSaveShowsWhyAndCanBeTriedAgain) {
    signIn();
    button->setItemId(QStringLiteral("4001"));
    // The service answers with a non-zero errcode, and the toast must repeat its errmsg word for
    // word.
    service.setOverride(kCollect, [](const sample::RecordedRequest &) {
        sample::Answer answer;
        answer.body = R"({"errcode":1,"errmsg":"收藏失败","data":[]})";
        return std::optional<sample::Answer>(answer);
    });
    tap(button);
    ASSERT_TRUE(waitUntil([&] { return toast() == u"收藏失败"; }));
    EXPECT_FALSE(button->isCollected());
    EXPECT_EQ(button->title(), QStringLiteral("收藏"));
    EXPECT_TRUE(button->isUserInteractionEnabled());
    EXPECT_EQ(button->backgroundColor(), QColor(255, 192, 66));

    // An empty optional supplies no answer of its own, and the same request then succeeds.
    service.setOverride(
        kCollect, [](const sample::RecordedRequest &) { return std::optional<sample::Answer>(); });
    tap(button);
    ASSERT_TRUE(waitUntil([&] { return button->isCollected(); }));
    EXPECT_EQ(service.requests(kCollect).size(), 2);
}

TEST_F(CollectButtonTest, TheItemsSaveStateSetsTheStartingState) {
    const struct {
        qint64 isCollect;
        bool saved;
    } cases[] = {{0, false}, {2, false}, {1, true}, {0, true}, {-1, true}};
    // One button through the cases: 1 saves it for good, other values change nothing.
    auto *bar = new CollectButton(CollectButton::Look::Bar, &root);
    bar->setItemId(QStringLiteral("4001"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.isCollect);
        bar->setIsCollect(c.isCollect);
        EXPECT_EQ(bar->isCollected(), c.saved);
        EXPECT_EQ(bar->title(), c.saved ? QStringLiteral("已收藏") : QStringLiteral("收藏"));
        EXPECT_EQ(bar->isUserInteractionEnabled(), !c.saved);
        // The Bar look keeps one colour in both states, unlike Header, which goes from (255, 192,
        // 66) to (242, 242, 242) once saved.
        EXPECT_EQ(bar->backgroundColor(), QColor(77, 184, 158));
    }
}

} // namespace
