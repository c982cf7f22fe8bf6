/*
 * Walks from the zone's category overlay to its list and on to an item and its links, once in each
 * language, and saves a picture at every stage. Besides the pictures it checks the translated
 * texts and that the named widgets are not cut off.
 */
#include "SpecialZoneTest.h"

#include "home/HomeServeTypeView.h"
#include "home/HomeSpecialController.h"
#include "home/HomeSpecialDetailsController.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/web/WebView.h"

using namespace testsupport;

namespace {

// The special zone (its overlay and its list) and an item detail, in the parameter's language.
class SpecialZoneScreenshotTest : public SpecialZoneTest,
                                  public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override {
        // Must come before the base SetUp(), which prepares the session in whatever language is
        // set by then.
        language = QString::fromLatin1(GetParam());
        SpecialZoneTest::SetUp();
    }
    // The picture, and what it must show whole.
    void shot(const QString &name, std::initializer_list<const QWidget *> shown) {
        waitForAnimations();
        pump(300); // pictures
        // The suffix keeps the runs from overwriting each other's pictures; any language other
        // than "en" is saved as "-zh".
        renderToPng(window.get(), name + (language == u"en" ? "-en" : "-zh"));
        // The helper returns an empty string for a widget shown whole, so its text explains a
        // failure.
        for (const QWidget *view : shown)
            EXPECT_EQ(notShownWhole(view), "") << name.toStdString();
    }
};

TEST_P(SpecialZoneScreenshotTest, ZoneAndItemDetail) {
    auto *zone = push(new HomeSpecialController);
    ASSERT_TRUE(waitUntil([&] {
        return zone->hasServeTypeView() && zone->vServeType()->isVisible() &&
               !zone->listData().isEmpty();
    }));
    const bool english = language == u"en";
    EXPECT_EQ(zone->title(), english ? QStringLiteral("Calvera City Services Special Zone")
                                     : QStringLiteral("Calvera城市服务特别专区"));
    shot(QStringLiteral("special-zone-categories"), {zone->vServeType()});
    EXPECT_EQ(clippedTexts(zone->vServeType()), QStringList());
    // Hides the overlay directly so that the list and the button beneath it can be pictured.
    zone->vServeType()->actionHide();
    EXPECT_EQ(zone->specialBtn()->title(),
              english ? QStringLiteral("Calvera official app") : QStringLiteral("Calvera官方App"));
    shot(QStringLiteral("special-zone"), {zone->specialBtn()});

    InformListDM item = zone->listData().first();
    auto *detail = new HomeSpecialDetailsController;
    detail->setListDM(item);
    push(detail);
    ASSERT_TRUE(waitUntil([&] { return detail->detailImgDM() && detail->followDM(); }));
    // The links are placed under the HTML, so the pictures wait for its height.
    ASSERT_TRUE(waitUntil([&] { return detail->webView()->contentHeight() > 1; }, 30000));
    EXPECT_EQ(detail->collectBtn()->title(),
              english ? QStringLiteral("Save") : QStringLiteral("收藏"));
    shot(QStringLiteral("special-item"), {detail->collectBtn()});
    detail->pageView()->setContentOffset(detail->pageView()->maximumContentOffset());
    shot(QStringLiteral("special-item-links"), {detail->pageView()});
}

INSTANTIATE_TEST_SUITE_P(Languages, SpecialZoneScreenshotTest, ::testing::Values("zh-Hans", "en"),
                         [](const auto &info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so "zh-Hans" could not be used as it is.
                             return std::string(info.param) == "en" ? "English" : "Chinese";
                         });

} // namespace
