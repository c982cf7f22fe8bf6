/*
 * Turns a category item into an opened address or a pushed screen. The item's type is text, and
 * its leading integer decides: route handles the outside type itself and leaves the others to
 * screenFor, which builds a new screen on each call. Both address builders return nullopt for text
 * they do not accept, and the callers then open no page.
 */
#include "home/CategoryRouter.h"

#include "app/content/ContentId.h"
#include "app/shell/TopScreenPush.h"
#include "card/CardViewController.h"
#include "channel/HomeCrazyShoppingController.h"
#include "channel/HomeHotelController.h"
#include "channel/HomeShowController.h"
#include "channel/HomeTravelController.h"
#include "home/HomeLog.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/services/UrlOpener.h"

namespace {

enum ShowType { kShow = 1, kHotel = 2, kShopping = 3, kTravel = 4, kCardZone = 5 };

// Builds a channel screen and gives it the item; with `titled` false the title is left to the
// screen.
template <class Channel> ui::ViewController *channel(const InformCategoryDM &item, bool titled) {
    auto *screen = new Channel;
    if (titled)
        screen->setTitle(item.name);
    screen->setCategoryDM(item);
    return screen;
}

ui::ViewController *channelFor(const InformCategoryDM &item) {
    switch (item.show_type) {
    case kShow:
        return channel<HomeShowController>(item, true);
    case kHotel:
        return channel<HomeHotelController>(item, true);
    case kShopping:
        return channel<HomeCrazyShoppingController>(item, true);
    case kTravel:
        return channel<HomeTravelController>(item, false); // titles itself
    case kCardZone:
        return new CardViewController;
    default:
        return nullptr;
    }
}

} // namespace

std::optional<QUrl> CategoryRouter::outsideUrl(const QString &url) {
    // Trimmed first, since strict parsing repairs nothing and blanks around a good address would
    // spoil it.
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return std::nullopt;
    return address;
}

std::optional<QUrl> CategoryRouter::servicePageUrl(const QString &param) {
    const QString root = QZNetworkConfig::sharedConfig().baseUrl;
    const QUrl base(root, QUrl::StrictMode);
    const QUrl relative(param, QUrl::StrictMode);
    // The param must parse as a relative address. "list/5" passes, while "a:b" is refused because
    // "a" reads as a scheme.
    if (!base.isValid() || base.host().isEmpty() || !relative.isValid() ||
        !relative.scheme().isEmpty() || !relative.authority().isEmpty() ||
        param.startsWith(QLatin1String("//"))) {
        qCWarning(lcHome) << "service page refused:" << param;
        return std::nullopt;
    }
    // Joined as text, so the base address keeps its path whatever the param begins with.
    const QUrl page(root + u'/' + param, QUrl::StrictMode);
    // The joined text is parsed again and must keep the base's scheme, host and port. Two
    // addresses without a port compare equal, as both report -1.
    if (!page.isValid() || page.scheme() != base.scheme() || page.host() != base.host() ||
        page.port() != base.port()) {
        qCWarning(lcHome) << "service page refused:" << param;
        return std::nullopt;
    }
    return page;
}

ui::ViewController *CategoryRouter::screenFor(const InformCategoryDM &item) {
    switch (ContentId::leadingInteger(item.type)) {
    case kTypeWebPage: {
        // Resolved before the screen is created, so a refused param leaves no unused web screen
        // behind.
        const std::optional<QUrl> page = servicePageUrl(item.param);
        if (!page)
            return nullptr;
        auto *web = new QZWebViewVC;
        web->setTitle(item.title);
        web->setWebUrl(page->toString());
        return web;
    }
    case kTypeChannel:
        return channelFor(item);
    default:
        return nullptr;
    }
}

void CategoryRouter::route(const InformCategoryDM &item) {
    // Handled before screenFor, which has no case for this type and would return nullptr.
    if (ContentId::leadingInteger(item.type) == kTypeOutside) {
        if (const std::optional<QUrl> address = outsideUrl(item.url))
            platform::UrlOpener::openUrl(*address);
        else
            qCInfo(lcHome) << "category" << item.id << "has no outside web address";
        return;
    }
    TopScreenPush::push(screenFor(item));
}
