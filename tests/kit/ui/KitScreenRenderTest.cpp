/*
 * Renders a small screen of kit views, pushed onto a kit navigation stack with a toast on top, and
 * checks the saved picture for real text. The font is checked first, then the window is laid out
 * and written to a PNG, and the pixels under the title label are counted. The label is found again
 * by its object name, which ties the screen class to the test.
 */
#include "kit/ui/HUDProgress.h"
#include "kit/ui/QZNavigationController.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/View.h"
#include "support/UiTestSupport.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QImage>

using namespace testsupport;

namespace {

// A screen made only of kit views.
class SampleScreen : public ui::ViewController {
protected:
    void viewDidLoad() override {
        setTitle(QStringLiteral("会展服务"));
        view()->setBackgroundColor(Qt::white);
        auto *title = UIKitFactory::labelWithText(
            QStringLiteral("猜你喜欢"), ui::Color::rgb(51, 51, 51),
            ui::Font::named(QStringLiteral("PingFangSC-Medium"), 24), view());
        title->setObjectName(QStringLiteral("title"));
        ui::AnchorLayout::make(title, [&](ui::ConstraintMaker &m) {
            m.left().equalTo(view()).offset(15);
            m.top().equalTo(view()).offset(30);
        });
        auto *button = UIKitFactory::buttonWithTitle(
            QStringLiteral("立即领取"), Qt::white,
            ui::Font::named(QStringLiteral("PingFangSC-Semibold"), 16), this, {}, view());
        button->setBackgroundColor(ui::Color::rgb(77, 184, 158));
        // The right offset is negative because x grows to the right, so the button keeps 15 free
        // on both sides. Its top hangs on the title's bottom edge and moves with the title's
        // height.
        ui::AnchorLayout::make(button, [&](ui::ConstraintMaker &m) {
            m.left().equalTo(view()).offset(15);
            m.right().equalTo(view()).offset(-15);
            m.top().equalTo(ui::Anchor::bottom(title)).offset(20);
            m.height().equalTo(44);
        });
    }
};

TEST(KitScreenRenderTest, ChineseTextRendersAsGlyphs) {
    // QFontInfo reports the font really in use, not the one asked for. Checking it first ties the
    // dark pixels counted below to a font that has Chinese glyphs.
    const QFontInfo info(ui::Font::named(QStringLiteral("PingFangSC-Medium"), 24));
    EXPECT_EQ(info.family(), QStringLiteral("Noto Sans CJK SC"));

    ui::Window window;
    window.makeKeyAndVisible();
    auto *nav = new QZNavigationController(new ui::ViewController);
    window.setRootViewController(nav);
    auto *screen = new SampleScreen;
    nav->pushViewController(screen, false);
    HUDProgress::showToastText(screen->view(), QStringLiteral("已收藏"));
    ASSERT_TRUE(waitForAnimations());
    // Applies pending constraints, so the label's frame used below matches what is drawn.
    screen->view()->layoutIfNeeded();

    const QString path = renderToPng(&window, QStringLiteral("kit-screen"));
    ASSERT_TRUE(QFileInfo::exists(path));
    const QImage image(path);
    // Dark title pixels appear inside the title label's frame.
    auto *title = qobject_cast<ui::Label *>(findByName(&window, QStringLiteral("title")));
    ASSERT_NE(title, nullptr);
    // The label's place in the window is scaled to image pixels: at a ratio of 2 the point (15,
    // 30) becomes (30, 60).
    const QRect r(title->mapTo(&window, QPoint(0, 0)) * image.devicePixelRatio(),
                  title->size() * image.devicePixelRatio());
    int dark = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    // The title's colour has a grey value of 51 and the background 255, so a label without drawn
    // text would add nothing to the count.
    EXPECT_GT(dark, 50);
}

} // namespace
