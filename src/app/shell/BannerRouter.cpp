/*
 * Turns a tapped banner into a screen and passes it on to be pushed. The banner is picked by
 * index, its show_type chooses a factory in AppRegistry, and the factory makes the screen. An
 * unknown type, a refused address or an unset factory gives a null screen.
 */
#include "app/shell/BannerRouter.h"

#include "app/content/InformExpendDM.h"
#include "app/content/InformListDM.h"
#include "app/shell/AppRegistry.h"
#include "app/shell/ShellLog.h"
#include "app/shell/TopScreenPush.h"
#include "kit/util/ArrayGuard.h"

#include <QUrl>

namespace {

// Only web addresses go to the web page screen: a banner's address comes from the server, and
// a file or script address must not be loaded in the app's web view.
bool isWebAddress(const QString &address) {
    // Only the scheme decides: "HTTPS" in capitals passes, while "page/1" has no scheme and is
    // refused.
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

} // namespace

ui::ViewController *BannerRouter::targetFor(const BannerAdDM &banner) {
    const AppRegistry &registry = AppRegistry::shared();
    switch (banner.show_type) {
    case BannerAdDM::kShowWebPage:
        if (!isWebAddress(banner.param)) {
            qCInfo(lcShell) << "banner web address refused:" << banner.param;
            return nullptr;
        }
        return registry.webPage ? registry.webPage(banner.param, QString()) : nullptr;
    case BannerAdDM::kShowInformation: {
        if (!registry.articleDetail)
            return nullptr;
        InformListDM item;
        // For articles and cards param is an id, not an address.
        item.id = banner.param;
        item.seat_id = banner.sed_id;
        return registry.articleDetail(item);
    }
    case BannerAdDM::kShowCard: {
        if (!registry.cardDetail)
            return nullptr;
        InformExpendDM card;
        card.id = banner.param;
        return registry.cardDetail(card, AppRegistry::kCardBrowsingMode);
    }
    case BannerAdDM::kShowHtml:
        return registry.htmlPage ? registry.htmlPage(banner.content, banner.name) : nullptr;
    default:
        return nullptr;
    }
}

void BannerRouter::didSelectItemAtIndex(const QList<BannerAdDM> &banners, qint64 index) {
    // A null pointer here ends the tap before targetFor is asked for a screen.
    const BannerAdDM *banner = ArrayGuard::objectAtIndex(banners, index);
    if (banner)
        TopScreenPush::push(targetFor(*banner));
}
