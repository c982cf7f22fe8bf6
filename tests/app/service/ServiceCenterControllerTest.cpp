/*
 * Checks the service centre screen from its hotline request to the number that is dialled. A test
 * pushes the screen, the fake service answers the request, and the number lands in str(), which
 * stays null until then. Tapping the phone row opens a sheet with that number, choosing it brings
 * up a second confirmation, and only a yes there reaches UrlOpenerRecorder. Other cases cover a
 * failed reply, a reply that comes after the screen has closed, the English texts and the
 * formatting of cache sizes.
 */
#include "app/service/ServiceCenterController.h"
#include "kit/ui/QZTableView.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/views/Button.h"
#include "support/UiServiceScreenTest.h"
#include "support/UrlOpenerRecorder.h"

#include <QFileInfo>

using namespace testsupport;

namespace {

const QString kIntelPath = QStringLiteral("base/intel-api/info");
const QString kHotline = QStringLiteral("021-5888 1234");

class ServiceCenterControllerTest : public ServiceScreenTest {
protected:
    // Forces a layout after the push so that the table has its rows when a test taps one.
    ServiceCenterController *open() {
        auto *screen = new ServiceCenterController;
        push(screen);
        screen->view()->layoutIfNeeded();
        return screen;
    }
    // The row's cell has to exist at this moment; a null cell ends the helper before the tap.
    void tapRow(ServiceCenterController *screen, int row) {
        ui::TableViewCell *cell = screen->tableView()->cellForRow(ui::IndexPath::forRow(row, 0));
        ASSERT_NE(cell, nullptr);
        tap(cell);
        waitForAnimations();
    }
    static QStringList actionTitles(const ui::AlertController *sheet) {
        QStringList titles;
        for (const ui::AlertAction &a : sheet->actions())
            titles.append(a.title);
        return titles;
    }
    // The phone-call component asks with the dial string before the number goes out.
    void agreeToCall(const QString &dial) {
        // The confirmation is looked up on the window and not on the screen, since it is the
        // topmost controller whoever presented it. Its action 1 is the yes.
        auto *ask = qobject_cast<ui::AlertController *>(window->topLevelViewController());
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->title(), dial);
        EXPECT_TRUE(opener.requests().isEmpty()) << "nothing dialled before a yes";
        tap(ask->buttonForAction(1));
        waitForAnimations();
    }

    UrlOpenerRecorder opener;
};

TEST_F(ServiceCenterControllerTest, AsksTheHotlineOnceAndDialsItFromTheSheet) {
    ServiceCenterController *screen = open();
    EXPECT_EQ(screen->title(), QStringLiteral("客服中心"));
    // Null means that no reply has filled the number yet, so this waits for the answer and not for
    // a fixed time.
    ASSERT_TRUE(waitUntil([&] { return !screen->str().isNull(); }));
    EXPECT_EQ(screen->str(), kHotline);
    const auto sent = service.requests(kIntelPath);
    // Counted after the reply is in: opening the screen sends one request and the layout adds no
    // second one.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().field(QStringLiteral("type")), QStringLiteral("0"));
    EXPECT_EQ(sent.first().field(QStringLiteral("action_id")), QStringLiteral("0"));

    QZTableView *table = screen->tableView();
    ASSERT_EQ(table->numberOfSections(), 1);
    ASSERT_EQ(table->numberOfRows(0), 2);
    EXPECT_TRUE(findByText(table, QStringLiteral("在线客服")));
    EXPECT_TRUE(findByText(table, QStringLiteral("电话客服")));
    EXPECT_EQ(table->rectForRow(ui::IndexPath::forRow(1, 0)).height(), 50);
    const QString shot = renderToPng(window.get(), QStringLiteral("service-center-zh"));
    EXPECT_TRUE(QFileInfo::exists(shot));

    tapRow(screen, 0); // online service: nothing
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    tapRow(screen, 1);
    auto *sheet = qobject_cast<ui::AlertController *>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->style(), ui::AlertController::Style::ActionSheet);
    EXPECT_TRUE(sheet->title().isEmpty());
    // Close comes first in the list and the number second, so action 1 below is the number. The
    // number is shown as the service wrote it, with hyphen and space.
    EXPECT_EQ(actionTitles(sheet), QStringList({QStringLiteral("关闭"), kHotline}));
    EXPECT_EQ(sheet->actions().at(0).style, ui::AlertAction::Style::Cancel);
    EXPECT_EQ(sheet->actions().at(1).style, ui::AlertAction::Style::Destructive);
    EXPECT_EQ(sheet->buttonForAction(1)->currentTitleColor(), QColor(Qt::red));
    renderToPng(window.get(), QStringLiteral("service-center-sheet-zh"));
    tap(sheet->buttonForAction(1));
    waitForAnimations();
    // Only the dial string drops the separators: 021-5888 1234 becomes 02158881234, both in the
    // question and in the tel: address.
    agreeToCall(QStringLiteral("02158881234"));
    EXPECT_EQ(opener.requests(), QList<QUrl>({QUrl(QStringLiteral("tel:02158881234"))}));
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(ServiceCenterControllerTest, TheHotlineGoesOutWithOnlyItsDialCharacters) {
    // The number carries extra text that would read as a parameter in a tel: address. From +86
    // 400;call=1 the space, the semicolon, the letters and the equals sign are dropped, while the
    // final 1 stays because it is a digit, giving +864001.
    service.setOverride(kIntelPath, [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(sample::Answer{
            200, R"({"errcode":0,"errmsg":"","data":{"Tovrel_intel_tel":"+86 400;call=1"}})"});
    });
    ServiceCenterController *screen = open();
    ASSERT_TRUE(waitUntil([&] { return !screen->str().isNull(); }));
    tapRow(screen, 1);
    auto *sheet = qobject_cast<ui::AlertController *>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    tap(sheet->buttonForAction(1));
    waitForAnimations();
    agreeToCall(QStringLiteral("+864001"));
    EXPECT_EQ(opener.requests(), QList<QUrl>({QUrl(QStringLiteral("tel:+864001"))}));
}

TEST_F(ServiceCenterControllerTest, AFailedReplyShowsItsMessageAndTheSheetOnlyCloses) {
    // The failed reply leaves str() null, so the sheet has no number to offer and its close action
    // stands alone at index 0. The message from the service is shown on the screen's own view.
    failPath(kIntelPath, QStringLiteral("服务繁忙"));
    ServiceCenterController *screen = open();
    ASSERT_TRUE(waitUntil([&] { return !hudText(screen->view()).isNull(); }));
    EXPECT_EQ(hudText(screen->view()), QStringLiteral("服务繁忙"));
    EXPECT_TRUE(screen->str().isNull());

    tapRow(screen, 1);
    auto *sheet = qobject_cast<ui::AlertController *>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(actionTitles(sheet), QStringList({QStringLiteral("关闭")}));
    tap(sheet->buttonForAction(0));
    waitForAnimations();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(ServiceCenterControllerTest, ThePhoneRowOpensTheSheetBeforeTheReplyAndBackPops) {
    // The answer is held back, so the row is tapped and the screen closed while the request is
    // still out.
    service.setOverride(kIntelPath, [](const sample::RecordedRequest &) {
        return std::optional<sample::Answer>(
            sample::Answer{200, R"({"errcode":0,"errmsg":"","data":{"Tovrel_intel_tel":"1"}})",
                           "application/json", 400});
    });
    ServiceCenterController *screen = open();
    tapRow(screen, 1);
    auto *sheet = qobject_cast<ui::AlertController *>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    tap(sheet->buttonForAction(0));
    waitForAnimations();

    // QPointer turns null when its object is destroyed. Together with the single controller left
    // in the stack it shows that going back really frees the screen, even with a reply
    // outstanding.
    QPointer<ServiceCenterController> guard(screen);
    screen->ationBack();
    waitForAnimations();
    releasePending();
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_TRUE(guard.isNull());
    pump(600); // the late reply finds no screen
}

TEST_F(ServiceCenterControllerTest, EnglishTexts) {
    // The test framework has already run SetUp in the default language. The fixture is taken down
    // and set up again so that everything it builds starts in English, and the framework's own
    // TearDown then matches the second SetUp.
    ServiceScreenTest::TearDown();
    language = QStringLiteral("en");
    ServiceScreenTest::SetUp();
    ServiceCenterController *screen = open();
    EXPECT_EQ(screen->title(), QStringLiteral("Service"));
    EXPECT_TRUE(findByText(screen->tableView(), QStringLiteral("Online service")));
    EXPECT_TRUE(findByText(screen->tableView(), QStringLiteral("Service hotline")));
}

// The limit belongs to the kilobytes: exactly 1048576 bytes still reads 1024.00 KB, and one byte
// more switches to 1.00 MB. Two decimals are kept throughout, so 1536 / 1024 gives 1.50 and zero
// gives 0.00.
TEST(ServiceCenterCacheSizeTest, KilobytesUpToOneMegabyteThenMegabytes) {
    struct Case {
        qint64 bytes;
        const char *text;
    } const cases[] = {
        {0, "0.00 KB"},
        {1536, "1.50 KB"},
        {1048576, "1024.00 KB"},
        {1048577, "1.00 MB"},
        {5 * 1048576 + 524288, "5.50 MB"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ServiceCenterController::cacheSizeText(c.bytes), QString::fromLatin1(c.text))
            << c.bytes;
}

} // namespace
