/*
 * Answers the banner request for one slot: the handler picks the stored banners whose seat_id
 * matches, sorts them, and has bannerJson turn each stored record into a reply record. Nothing is
 * kept between calls; content and base address are asked for on each request, so the handler holds
 * no more than a reference to the service.
 */
#include "ContentLinks.h"
#include "ListPage.h"
#include "PhonePage.h"
#include "SampleService.h"
#include "routes/Routes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace sample {

namespace {

constexpr int kShowWebPage = 2;

QJsonObject bannerJson(QJsonObject banner, const Call &call, const QString &base) {
    const QString id = banner.value(u"id").toString();
    // take() stands first so that `page` leaves the reply even for a banner whose show_type is not
    // 2; with the operands swapped, such a banner would still carry it.
    if (banner.take(u"page").toBool() && banner.value(u"show_type").toInt() == kShowWebPage)
        banner.insert(u"param",
                      base + u'/' +
                          ContentLinks::pagePath(call.isEn, QStringLiteral("banner"), id));
    ContentLinks::absolutize(banner, base, {QStringLiteral("img_url")});
    if (banner.contains(u"content"))
        banner.insert(u"content",
                      PhonePage::document(call.isEn, banner.value(u"content").toString()));
    banner.insert(u"create_time", call.content->dated(QStringLiteral("2024-09-01 09:00:00")));
    banner.insert(u"update_time", call.content->dated(QStringLiteral("2024-10-01 09:00:00")));
    banner.insert(u"status", 1);
    banner.insert(u"type", 1);
    return banner;
}

} // namespace

void addBannerRoutes(SampleService &service) {
    // The banners of one slot, in their editors' order; banners are not paged.
    service.addRoute(QStringLiteral("banner/banner-api/index"), [&service](const Call &call) {
        const qint64 seat = call.number(QStringLiteral("seat_id"));
        QList<QJsonObject> banners;
        for (const QJsonValue &value : call.load(QStringLiteral("banners")).toArray()) {
            if (value[u"seat_id"].toInteger() == seat)
                banners.append(value.toObject());
        }
        // The sort is stable, so banners with equal `sort` keep their content order; a missing
        // `sort` reads as 0 and comes ahead of 1.
        std::stable_sort(banners.begin(), banners.end(), [](const auto &a, const auto &b) {
            return a.value(u"sort").toInt() < b.value(u"sort").toInt();
        });
        QJsonArray list;
        for (const QJsonObject &banner : banners)
            list.append(bannerJson(banner, call, service.baseUrl()));
        return Reply::ok(QJsonObject{{QStringLiteral("total_pages"), list.size()},
                                     {QStringLiteral("list"), list}});
    });
}

} // namespace sample
