/*
 * Covers the share sheet and the calls behind it: which targets can be tapped, what is handed to
 * the chosen app, and what the caller is told afterwards. Tests first set which apps count as
 * installed and how they answer, then open the sheet and tap a target. The SocialShare settings
 * and records are static and outlive a single sheet, so a test that shares several times sees its
 * records add up, and TearDown clears them.
 */
#include "account/SocialShareView.h"
#include "account/SocialThirdController.h"
#include "platform/services/SocialShare.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "support/UiTestSupport.h"

#include <QImage>

using namespace testsupport;
using platform::SocialShare;

namespace {

const QString kLink = QStringLiteral("https://example.com/article/1");
const QString kTitle = QStringLiteral("展会指南");

class SocialShareViewTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
        window->setRootViewController(new ui::ViewController);
        // One plain colour makes the thumbnail easy to recognise later in the shared image data.
        thumbnail.fill(Qt::red);
    }
    void TearDown() override {
        // The screenshot needs the window, so it is taken before the window is destroyed;
        // releasePending() then follows the destruction.
        saveFailureScreenshot(window.get());
        window.reset();
        releasePending();
        SocialShare::clearRecords();
        HomeTest::TearDown();
    }
    // Gives null when no sheet is left under the window, which is how the tests see that it has
    // closed.
    SocialShareView *sheet() const { return window->findChild<SocialShareView *>(); }
    // Shows the sheet for the link; the completion's results land in `results`.
    SocialShareView *showSheet(bool withCompletion = true) {
        // Stays empty when no completion is wanted, so the share runs with nothing to call back.
        SocialThirdController::ShareCompleted completed;
        if (withCompletion)
            completed = [this](bool ok, const QString &message) {
                results << qMakePair(ok, message);
            };
        SocialThirdController::shareWebLink(kLink, kTitle, thumbnail, completed);
        waitForAnimations();
        return sheet();
    }

    std::unique_ptr<ui::Window> window;
    QImage thumbnail{8, 8, QImage::Format_ARGB32};
    QList<QPair<bool, QString>> results;
};

TEST_F(SocialShareViewTest, TargetsOfMissingAppsAreShownDisabled) {
    struct Case {
        bool wechat, qq;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("wechat %1 qq %2").arg(c.wechat).arg(c.qq).toStdString());
        SocialShare::setInstalled(SocialShare::Platform::WeChat, c.wechat);
        SocialShare::setInstalled(SocialShare::Platform::QQ, c.qq);
        // A new view is built in each case, after the installed apps have been set.
        SocialShareView view;
        QStringList titles;
        QList<bool> enabled;
        for (ui::Button *button : view.shareBtn()) {
            titles << button->title();
            enabled << button->isEnabled();
        }
        EXPECT_EQ(titles, (QStringList{"微信", "朋友圈", "QQ好友", "QQ空间"}));
        // WeChat decides the first two buttons and QQ the last two: with WeChat alone the row
        // reads true, true, false, false.
        EXPECT_EQ(enabled, (QList<bool>{c.wechat, c.wechat, c.qq, c.qq}));
        for (int i = 0; i < view.shareBtn().size(); ++i)
            EXPECT_EQ(view.shareBtn()[i]->tag(), i);
    }
}

TEST_F(SocialShareViewTest, ATappedTargetHidesTheSheetAndSharesTheLink) {
    SocialShare::setInstalled(SocialShare::Platform::WeChat, true);
    SocialShare::setInstalled(SocialShare::Platform::QQ, true);
    SocialShare::setShareAnswer(SocialShare::Platform::WeChat, {true, 0});
    SocialShare::setShareAnswer(SocialShare::Platform::QQ, {false, -4});
    struct Case {
        int shareType;
        SocialShare::ShareTarget target;
        QPair<bool, QString> result;
    } cases[] = {
        {0, SocialShare::ShareTarget::WeChatSession, {true, QString()}},
        {1, SocialShare::ShareTarget::WeChatTimeline, {true, QString()}},
        {2, SocialShare::ShareTarget::QQFriend, {false, "您已取消操作"}},
        {3, SocialShare::ShareTarget::QQZone, {false, "您已取消操作"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shareType);
        // The wait below looks for exactly one result, so those of earlier targets must go first.
        results.clear();
        SocialShareView *view = showSheet();
        ASSERT_TRUE(view);
        EXPECT_TRUE(findByText(view, QStringLiteral("分享")));
        tap(view->shareBtn()[c.shareType]);
        EXPECT_FALSE(view->isShown()); // hidden at once, whatever the app answers
        ASSERT_TRUE(waitUntil([&] { return results.size() == 1; }));
        EXPECT_EQ(results[0], c.result);

        // Records pile up over the four cases; the newest belongs to the current tap.
        const auto shared = SocialShare::shares().last();
        EXPECT_EQ(shared.target, c.target);
        EXPECT_EQ(shared.message.title, kTitle);
        EXPECT_EQ(shared.message.link, kLink);
        // A description is present here, as an optional without a value would not equal a string.
        EXPECT_EQ(shared.message.description, QStringLiteral(""));
        // PNG loses no colour, so the pixel must be exactly the red of the thumbnail.
        EXPECT_EQ(QImage::fromData(shared.message.imageData, "PNG").pixelColor(0, 0),
                  QColor(Qt::red));
        waitForAnimations();
        // Earlier the sheet was only hidden; once the animation has ended it has left the window
        // as well.
        EXPECT_FALSE(sheet());
    }
}

TEST_F(SocialShareViewTest, CancelAndADisabledTargetShareNothing) {
    SocialShare::setInstalled(SocialShare::Platform::QQ, true);
    SocialShareView *view = showSheet();
    ASSERT_TRUE(view);
    renderToPng(window.get(), QStringLiteral("share-sheet"));
    tap(view->shareBtn()[0]); // WeChat is not installed here
    // The tap on a disabled target neither shares nor closes the sheet, so Cancel can still be
    // tapped next.
    EXPECT_TRUE(view->isShown());
    tap(findByName(view, QStringLiteral("shareCancelBtn")));
    waitForAnimations();
    EXPECT_FALSE(sheet());
    // One check at the end covers both the disabled target and Cancel.
    EXPECT_TRUE(SocialShare::shares().isEmpty());
}

TEST_F(SocialShareViewTest, WeiboGetsNoDescriptionAndAShareWithoutCompletionStillRuns) {
    SocialShare::setShareAnswer(SocialShare::Platform::Weibo, {false, -8});
    SocialThirdController::ShareMessage message{kTitle, kLink, {}, std::nullopt};
    SocialThirdController::shareWeibo(
        message, [this](bool ok, const QString &text) { results << qMakePair(ok, text); });
    ASSERT_TRUE(waitUntil([&] { return results.size() == 1; }));
    // The app's failure code does not reach the caller, who gets false and a readable text.
    EXPECT_EQ(results[0], qMakePair(false, QStringLiteral("微博分享失败")));
    EXPECT_EQ(SocialShare::shares()[0].target, SocialShare::ShareTarget::Weibo);
    EXPECT_FALSE(SocialShare::shares()[0].message.description.has_value());

    SocialShare::setInstalled(SocialShare::Platform::QQ, true);
    SocialShareView *view = showSheet(false);
    ASSERT_TRUE(view);
    tap(view->shareBtn()[3]);
    // Without a completion there is no result to wait for, so the events are run for a short fixed
    // time.
    pump(50);
    // The Weibo share above is the first record, so the one from the sheet is at index 1.
    EXPECT_EQ(SocialShare::shares().size(), 2);
    EXPECT_EQ(SocialShare::shares()[1].target, SocialShare::ShareTarget::QQZone);
}

} // namespace
