/*
 * Checks the offer header views on their own, with no page or service around them, along with a
 * few static helpers for map addresses, sizes and links. Most tests feed a header the offer built
 * by item(), varying only its save flag and price, and read the result from its widgets. The map
 * test works through the process-wide state of UrlOpener and SystemMaps, and the last test changes
 * the shared network configuration, so both put things back when they finish.
 */
#include "channel/HomeOfferDetailView.h"
#include "channel/HomeOfferDetailsController.h"
#include "channel/HomeOfferDetailsHeaderView.h"

#include "app/components/CollectButton.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/ui/QZTableView.h"
#include "platform/foundation/Bundle.h"
#include "platform/services/SystemMaps.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/views/Label.h"
#include "support/UiTestSupport.h"

#include <QTest>
#include <QUrlQuery>

namespace {

// The address holds a space, '&', '=' and '#', and its "&lat=0" imitates a real parameter of the
// map address. The latitude is a whole number, which shows the fixed six decimals: 31 must come
// out as 31.000000.
InformDetailsDM item(qint64 isCollect, QString cash) {
    InformDetailsDM dm;
    dm.id = QStringLiteral("6001");
    dm.title = QStringLiteral("王老师");
    dm.cash = cash;
    dm.is_collect = isCollect;
    dm.address = QStringLiteral("琶洲 B区&lat=0 #1");
    dm.latitude = 31;
    dm.longitude = 113.367;
    return dm;
}

TEST(OfferHeader, SaveStateAndPriceFollowTheItem) {
    // Only 1 means saved. The 2 is there to catch a check that takes any non-zero value as saved.
    const struct {
        qint64 isCollect;
        bool saved;
    } cases[] = {{0, false}, {1, true}, {2, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.isCollect);
        HomeOfferDetailsHeaderView header;
        header.setDetailDM(item(c.isCollect, QStringLiteral("800")));
        EXPECT_EQ(header.collectBtn()->isCollected(), c.saved);
        EXPECT_EQ(header.collectBtn()->title(),
                  c.saved ? QStringLiteral("已收藏") : QStringLiteral("收藏"));
        EXPECT_EQ(header.collectBtn()->backgroundColor(),
                  c.saved ? QColor(242, 242, 242) : QColor(255, 192, 66));
    }
    // This view has its own colour for a saved item, unlike the grey (242, 242, 242) expected of
    // the other header.
    HomeOfferDetailView green;
    green.setDetailDM(item(1, QString()));
    EXPECT_EQ(green.collectBtn()->backgroundColor(), QColor(77, 184, 158));

    // A later item without a price keeps the price line it had.
    HomeOfferDetailsHeaderView header;
    // On a fresh header a null price leaves the label empty. After "800" the same null price must
    // leave the old text standing, so the setter skips the line instead of clearing it.
    header.setDetailDM(item(0, QString()));
    EXPECT_EQ(header.areaLabel()->text(), QString());
    header.setDetailDM(item(0, QStringLiteral("800")));
    header.setDetailDM(item(0, QString()));
    EXPECT_EQ(header.areaLabel()->text(), QStringLiteral("800元/日起"));
}

// The address travels as one value: its '&', '=' and '#' cannot add or change parameters.
TEST(OfferHeader, MapAddressesCarryThePlaceEncoded) {
    const QUrl amap = HomeOfferDetailsHeaderView::amapUrl(item(0, {}));
    EXPECT_EQ(amap.scheme(), QStringLiteral("iosamap"));
    EXPECT_EQ(amap.host(), QStringLiteral("navi"));
    const QUrlQuery query(amap);
    // Decoding has to give back the exact address. With a raw '&' the value would end at "琶洲 B区".
    EXPECT_EQ(query.queryItemValue(QStringLiteral("poiname"), QUrl::FullyDecoded),
              QStringLiteral("琶洲 B区&lat=0 #1"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("sourceApplication"), QUrl::FullyDecoded),
              platform::Bundle::bundleName());
    // All values of lat are compared, because a raw "&lat=0" in the address would add a second
    // one, "0", beside the real 31.000000.
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("lat")), QStringList{"31.000000"});
    EXPECT_EQ(query.queryItemValue(QStringLiteral("lon")), QStringLiteral("113.367000"));
    EXPECT_FALSE(amap.toEncoded().contains(' '));
    // A raw '#' would end the query there and push the rest of the address into the fragment.
    EXPECT_TRUE(amap.fragment().isEmpty());
}

// A tap on the address row of a header at the page's size asks whether AMap is installed before
// handing it the place; without it the system map app gets walking directions, and no AMap
// address is opened at all.
TEST(OfferHeader, AddressRowTapOpensAMapWhenInstalledElseTheSystemMap) {
    // The destructor also runs when an ASSERT returns early, so the scheme list, the outcome and
    // the records do not carry over into later tests.
    struct Restore {
        ~Restore() {
            platform::UrlOpener::setOpenableSchemes(std::nullopt);
            platform::UrlOpener::setTestOutcome(std::nullopt);
            platform::UrlOpener::clearRecords();
            platform::SystemMaps::clearRecords();
        }
    } restore;
    // The second case has other schemes installed, another map app's among them, so it tells a
    // check for iosamap from a check for anything openable.
    const struct {
        QStringList installed;
        bool amap;
    } cases[] = {
        {{"iosamap"}, true},
        {{"baidumap", "https"}, false},
        {{}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.installed.join(u',').toStdString());
        platform::UrlOpener::setOpenableSchemes(c.installed);
        platform::UrlOpener::setTestOutcome(true);
        // Records are cleared in each pass, so the empty and single-entry checks below speak for
        // this case alone.
        platform::UrlOpener::clearRecords();
        platform::SystemMaps::clearRecords();
        HomeOfferDetailsHeaderView header;
        // The rows are laid out from the header's size, and both the containment check and the
        // taps depend on that layout, so the header is sized, shown and exposed first.
        header.resize(375, HomeOfferDetailsHeaderView::kHeight);
        header.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&header));
        QWidget *row = header.tableView()->cellForRow({0, 0});
        ASSERT_TRUE(row);
        // A widget's own position is relative to its direct parent, so the row's origin is mapped
        // into header coordinates before the two rectangles are compared.
        const QRect inHeader(row->mapTo(&header, QPoint()), row->size());
        EXPECT_TRUE(header.rect().contains(inHeader)) << "the row lies inside the header";

        testsupport::tap(row); // no item yet: nothing opens
        EXPECT_TRUE(platform::UrlOpener::requests().isEmpty());
        EXPECT_TRUE(platform::SystemMaps::requests().isEmpty());

        const InformDetailsDM dm = item(0, {});
        header.setDetailDM(dm);
        // The row is fetched again because setting the item may replace the cells, and the earlier
        // pointer must not be relied on after that.
        row = header.tableView()->cellForRow({0, 0});
        ASSERT_TRUE(row);
        testsupport::tap(row);
        const QList<QUrl> opened = platform::UrlOpener::requests();
        const QList<platform::SystemMaps::Directions> directions = platform::SystemMaps::requests();
        if (c.amap) {
            // Comparing the whole list also shows that the tap opened one address and no more.
            EXPECT_EQ(opened, QList<QUrl>{HomeOfferDetailsHeaderView::amapUrl(dm)});
            EXPECT_TRUE(directions.isEmpty());
            continue;
        }
        EXPECT_TRUE(opened.isEmpty());
        ASSERT_EQ(directions.size(), 1);
        EXPECT_EQ(directions[0].destinationName, dm.address);
        EXPECT_DOUBLE_EQ(directions[0].latitude, 31);
        EXPECT_DOUBLE_EQ(directions[0].longitude, 113.367);
        EXPECT_EQ(directions[0].mode, platform::SystemMaps::Mode::Walking);
        EXPECT_FALSE(directions[0].showsTraffic);
    }
}

// The step to MB comes only above 1048576 bytes: that value itself is still 1048576 / 1024 =
// 1024.00 KB, while 3145728 / 1048576 gives 3.00 MB. Addresses without a scheme are joined
// straight onto baseUrl, and a full address passes through unchanged.
TEST(OfferHeader, CacheSizeTextAndFollowAddresses) {
    EXPECT_EQ(HomeOfferDetailsHeaderView::getCacheSize(2048), QStringLiteral("2.00 KB"));
    EXPECT_EQ(HomeOfferDetailsHeaderView::getCacheSize(1048576), QStringLiteral("1024.00 KB"));
    EXPECT_EQ(HomeOfferDetailsHeaderView::getCacheSize(3145728), QStringLiteral("3.00 MB"));

    QZNetworkConfig::sharedConfig().baseUrl = QStringLiteral("https://svc.example");
    EXPECT_EQ(HomeOfferDetailsController::followAddress(QStringLiteral("/pages/a.html")),
              QStringLiteral("https://svc.example/pages/a.html"));
    EXPECT_EQ(HomeOfferDetailsController::followAddress(QStringLiteral("pages/a.html")),
              QStringLiteral("https://svc.examplepages/a.html")); // no slash added
    EXPECT_EQ(HomeOfferDetailsController::followAddress(QStringLiteral("https://other.example/x")),
              QStringLiteral("https://other.example/x"));
    // Assigning a default object resets the whole shared configuration. The checks above are
    // EXPECTs, which do not return on failure, so this line is still reached after one fails.
    QZNetworkConfig::sharedConfig() = QZNetworkConfig{};
}

} // namespace
