/*
 * Lists the signed-in user's messages and records which of them that user has read. Both routes
 * share one NoticeRoutes object, so an id that setRead() adds to m_read shows as read in the next
 * list(). The messages come from the content on each call and are not changed there; the marks are
 * kept apart, by user id. Both handlers use call.user without a test, so their routes must run
 * with a signed-in user.
 */
#include "ContentLinks.h"
#include "ListPage.h"
#include "PhonePage.h"
#include "SampleService.h"
#include "UserShelf.h"
#include "routes/Routes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace sample {

namespace {

// The messages of content/notices.json, newest first; each user marks them read on their own.
class NoticeRoutes {
public:
    explicit NoticeRoutes(SampleService &service)
        : m_service(service) {}

    // A page of the user's messages whose `type` is one of `type_arr[]` (all when none given).
    Reply list(const Call &call) const {
        const QStringList types = call.form.value(QStringLiteral("type_arr[]"));
        QJsonArray rows;
        qint64 unread = 0;
        for (const QJsonValue &value : call.load(QStringLiteral("notices")).toArray()) {
            QJsonObject notice = value.toObject();
            if (!types.isEmpty() && !types.contains(notice.value(u"type").toString()))
                continue;
            // take() stands first so that it always runs and strips `read` from the row, even
            // though `||` may skip the shelf lookup. A message marked read in the content is read
            // for every user.
            const bool read = notice.take(u"read").toBool() ||
                              m_read.contains(call.user->uid, notice[u"notice_id"].toString());
            unread += read ? 0 : 1;
            notice.insert(u"is_read", read ? 1 : 0);
            notice.insert(u"update_time", notice.value(u"create_time"));
            const QJsonArray page = notice.take(u"page").toArray();
            // `page` holds the two arguments of pagePath(); a message without it gets an empty
            // `param`.
            notice.insert(u"param", page.isEmpty()
                                        ? QString()
                                        : ContentLinks::absolute(
                                              m_service.baseUrl(),
                                              ContentLinks::pagePath(call.isEn, page[0].toString(),
                                                                     page[1].toString())));
            notice.insert(u"content",
                          PhonePage::document(call.isEn, notice.value(u"content").toString()));
            rows.append(notice);
        }
        QJsonObject data = ListPage::of(rows, call).shortResult();
        // Counted over all rows that passed the type filter, before paging: three such messages
        // with one read give 2 on every page.
        data.insert(u"read_data", QJsonObject{{QStringLiteral("all_no_readnum"), unread}});
        return Reply::ok(data);
    }

    // Only an id present in the content is recorded; any other is answered as a bad parameter.
    Reply setRead(const Call &call) const {
        const QString id = call.field(QStringLiteral("notice_id"));
        const QJsonArray all = call.load(QStringLiteral("notices")).toArray();
        const bool known = std::any_of(all.begin(), all.end(), [&id](const QJsonValue &notice) {
            return notice[u"notice_id"].toString() == id;
        });
        if (!known)
            return Reply::error(kCodeBadParameter, call.text(QStringLiteral("消息不存在"),
                                                             QStringLiteral("No such message")));
        m_read.add(call.user->uid, id);
        return Reply::ok();
    }

private:
    SampleService &m_service;
    // Mutable because setRead() is const yet has to add marks.
    mutable UserShelf m_read;
};

} // namespace

void addNoticeRoutes(SampleService &service) {
    const auto routes = std::make_shared<NoticeRoutes>(service);
    const QString notices = QStringLiteral("notice/notice-api/");
    service.addRoute(
        notices + QStringLiteral("index"),
        [routes](const Call &call) { return routes->list(call); }, true);
    service.addRoute(
        notices + QStringLiteral("set-read"),
        [routes](const Call &call) { return routes->setRead(call); }, true);
}

} // namespace sample
