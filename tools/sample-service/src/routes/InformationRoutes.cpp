/*
 * Serves information items, their categories, keyword search, follow-up links and each user's
 * favourites. Handlers load the stored records per request, filter and sort them in raw form, and
 * only then shape the survivors with itemJson or categoryJson, which remove or rewrite fields the
 * filters need. The one state kept between requests is the favourites shelf: collect writes it,
 * and the item replies read it for is_collect. Categories link items to their groups through
 * cate_id and pid, so most item replies load both sets.
 */
#include "ContentLinks.h"
#include "ListPage.h"
#include "PhonePage.h"
#include "SampleService.h"
#include "UserShelf.h"
#include "routes/Routes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <memory>

namespace sample {

namespace {

constexpr qint64 kInformationType = 3; // the `type` of favourites of information items
constexpr qint64 kDefaultLikeCount = 10;
constexpr qint64 kMaxLikeCount = 50;
constexpr int kSearchRelations = 5;

const QStringList kSearchedKeys{QStringLiteral("title"), QStringLiteral("remark"),
                                QStringLiteral("name"), QStringLiteral("address")};

// Only a missing key is filled: a stored empty string or null stays. If the given value is itself
// undefined, the key remains absent.
void setDefault(QJsonObject &record, const QString &key, const QJsonValue &value) {
    if (!record.contains(key))
        record.insert(key, value);
}

// The top-level category an item's category belongs to (the category itself at the top).
QJsonObject topCategory(const QJsonArray &categories, const QString &cateId) {
    // The climb is a single step: category 12 with pid "3" gives category 3, whatever the pid of 3
    // is. An unknown category or parent gives an empty object, whose id reads as an empty string.
    const QJsonObject category = ContentLinks::findById(categories, cateId);
    const QString pid = category.value(u"pid").toString();
    if (pid.isEmpty() || pid == u"0")
        return category;
    return ContentLinks::findById(categories, pid);
}

// An item in category 12 under 3 matches a request for 12 or for 3, but not for a sibling 13.
// Needs the stored item, since itemJson takes cate_id out.
bool inCategory(const QJsonObject &item, const QJsonArray &categories, const QString &cateId) {
    const QString own = item.value(u"cate_id").toString();
    return own == cateId || topCategory(categories, own).value(u"id").toString() == cateId;
}

// One information item with every field the list, guess-like and detail records read.
QJsonObject itemJson(QJsonObject item, const Call &call, const QString &base,
                     const QJsonArray &categories, bool saved) {
    const QString id = item.value(u"id").toString();
    // The record was passed by value, so taking cate_id changes this copy only. In the reply the
    // category moves into `inCate`.
    const QString cateId = item.take(u"cate_id").toString();
    const QJsonObject category = ContentLinks::findById(categories, cateId);
    ContentLinks::absolutize(
        item, base,
        {QStringLiteral("img_url"), QStringLiteral("background"), QStringLiteral("wsb_url")});
    // The fallback must be in place before the next step wraps `content` as a page. The remark is
    // plain text, so it is escaped: "a < b" becomes "<p>a &lt; b</p>" instead of being read as
    // markup.
    setDefault(item, QStringLiteral("content"),
               QStringLiteral("<p>%1</p>").arg(item.value(u"remark").toString().toHtmlEscaped()));
    item.insert(u"content", PhonePage::document(call.isEn, item.value(u"content").toString()));
    // An item without a title as well stays without `name`.
    setDefault(item, QStringLiteral("name"), item.value(u"title"));
    setDefault(item, QStringLiteral("update_time"), item.value(u"create_time"));
    item.insert(u"param", ContentLinks::contentPagePath(call.isEn, QStringLiteral("info"), id));
    item.insert(u"url", QString());
    item.insert(u"type", QStringLiteral("1"));
    item.insert(u"show_type", 0);
    // These inserts overwrite any stored value of the same key, so setting `sort`, `is_top` or
    // `read` flags such as is_read in the content has no effect on the reply.
    item.insert(u"sort", id);
    item.insert(u"status", QStringLiteral("1"));
    item.insert(u"is_top", QStringLiteral("0"));
    item.insert(u"is_hot", QStringLiteral("0"));
    item.insert(u"comment_num", QStringLiteral("0"));
    item.insert(u"support_num", QStringLiteral("0"));
    item.insert(u"is_en", call.isEn ? QStringLiteral("1") : QStringLiteral("0"));
    item.insert(u"p_id", QStringLiteral("440000"));
    item.insert(u"c_id", QStringLiteral("440100"));
    item.insert(u"d_id", QStringLiteral("440105"));
    item.insert(u"is_read", 0);
    item.insert(u"is_support", 0);
    item.insert(u"is_collect", saved ? 1 : 0);
    // toString() turns the name of an unknown category into an empty string, so cate_name is
    // always there; in the nested `cate` below, the undefined fields drop out instead.
    item.insert(u"cate_name", category.value(u"name").toString());
    item.insert(u"inCate", QJsonArray{QJsonObject{
                               {QStringLiteral("id"), cateId + u'-' + id},
                               {QStringLiteral("cate_id"), cateId},
                               {QStringLiteral("inid"), id},
                               {QStringLiteral("cate"),
                                QJsonObject{{QStringLiteral("id"), cateId},
                                            {QStringLiteral("name"), category.value(u"name")},
                                            {QStringLiteral("seat_id"), category.value(u"seat_id")},
                                            {QStringLiteral("pid"), category.value(u"pid")},
                                            {QStringLiteral("myCate"), QString()}}}}});
    return item;
}

// A category with its addresses: a category marked "page" has a service page at `param`, and
// one without `content` (a service) also opens it as its `url`.
QJsonObject categoryJson(QJsonObject category, const Call &call, const QString &base) {
    const QString id = category.value(u"id").toString();
    // in_app is dropped here, so the is_app filter has to run on the stored category.
    category.remove(u"in_app");
    // take() removes the `page` mark whether it is true or not, so it never reaches the reply.
    if (category.take(u"page").toBool()) {
        const QString path = ContentLinks::pagePath(call.isEn, QStringLiteral("category"), id);
        category.insert(u"param",
                        ContentLinks::contentPagePath(call.isEn, QStringLiteral("category"), id));
        // This runs before the default type is filled in, so a category with no type counts as
        // different from "1" and can get the service address. A stored `url` is replaced in that
        // case.
        if (!category.contains(u"content") && category.value(u"type").toString() != u"1")
            category.insert(u"url", base + u'/' + path);
    }
    ContentLinks::absolutize(
        category, base,
        {QStringLiteral("img_url"), QStringLiteral("logo_url"), QStringLiteral("url")});
    // Guarded so that a category without content does not gain an empty page; the key stays
    // absent.
    if (category.contains(u"content"))
        category.insert(u"content",
                        PhonePage::document(call.isEn, category.value(u"content").toString()));
    setDefault(category, QStringLiteral("level"), 1);
    setDefault(category, QStringLiteral("type"), QStringLiteral("3"));
    setDefault(category, QStringLiteral("show_type"), 0);
    category.insert(u"is_en", call.isEn ? 1 : 0);
    return category;
}

// One instance lives behind the registered routes and carries the favourites from request to
// request. The handlers are const so that one pointer-to-member type fits those that take just the
// call.
class InformationRoutes {
public:
    explicit InformationRoutes(SampleService &service)
        : m_service(service) {}

    Reply list(const Call &call) const;
    Reply info(const Call &call) const;
    Reply collect(const Call &call, bool add) const;
    Reply guessLike(const Call &call) const;
    Reply categories(const Call &call) const;
    Reply searchAll(const Call &call) const;
    Reply follow(const Call &call) const;

private:
    // A guest has nothing saved, so is_collect is 0 in that case.
    bool saved(const Call &call, const QString &id) const {
        return call.user && m_favourites.contains(call.user->uid, id);
    }
    QJsonObject item(const QJsonObject &raw, const Call &call, const QJsonArray &cats) const {
        return itemJson(raw, call, m_service.baseUrl(), cats, saved(call, raw[u"id"].toString()));
    }

    SampleService &m_service;
    // Starts empty, and is mutable because the const collect changes it.
    mutable UserShelf m_favourites;
};

// Items of a slot or a category (a top-level category includes its sub-categories), matching
// `key_word`; with `collect` 1 only the user's saved items, newest first.
Reply InformationRoutes::list(const Call &call) const {
    const QJsonArray all = call.load(QStringLiteral("information")).toArray();
    const QJsonArray cats = call.load(QStringLiteral("categories")).toArray();
    QJsonArray source = all;
    if (call.number(QStringLiteral("collect")) == 1) {
        // Only the favourites need a user; without `collect` 1 a guest gets the normal list.
        if (!call.user)
            return Reply::sessionExpired(call.isEn);
        source = {};
        // The shelf order carries through, since the loop below filters without sorting. A saved
        // id without a record adds an empty object, which that loop skips.
        for (const QString &id : m_favourites.ids(call.user->uid))
            source.append(ContentLinks::findById(all, id));
    }
    const qint64 seat = call.number(QStringLiteral("seat_id"));
    const QString cateId = call.field(QStringLiteral("cate_id"));
    const QString words = call.field(QStringLiteral("key_word")).trimmed();
    QJsonArray rows;
    for (const QJsonValue &value : source) {
        const QJsonObject raw = value.toObject();
        if (raw.isEmpty())
            continue;
        // Zero or a negative slot means no slot filter. Items store seat_id as text, hence the
        // conversion, whereas categories store it as a number.
        if (seat > 0 && raw.value(u"seat_id").toString().toLongLong() != seat)
            continue;
        if (!cateId.isEmpty() && !inCategory(raw, cats, cateId))
            continue;
        if (!words.isEmpty() && !ContentLinks::matches(raw, words, kSearchedKeys))
            continue;
        // Shaping comes after the filters because item() removes cate_id, which inCategory reads.
        rows.append(item(raw, call, cats));
    }
    // Paging comes last, so pages are cut from the matching rows and not from the whole content.
    return Reply::ok(ListPage::of(rows, call).shortResult());
}

// The detail of one item: a list of one element, or an empty list for an unknown id or an item
// outside the given slot.
Reply InformationRoutes::info(const Call &call) const {
    const QJsonObject raw = ContentLinks::findById(
        call.load(QStringLiteral("information")).toArray(), call.field(QStringLiteral("id")));
    const qint64 seat = call.number(QStringLiteral("seat_id"));
    // As in list, a slot of 0 or less matches any item.
    if (raw.isEmpty() || (seat > 0 && raw.value(u"seat_id").toString().toLongLong() != seat))
        return Reply::ok(QJsonArray());
    QJsonObject detail = item(raw, call, call.load(QStringLiteral("categories")).toArray());
    // itemJson does not cover logo_url, so the detail handles it here.
    ContentLinks::absolutize(detail, m_service.baseUrl(), {QStringLiteral("logo_url")});
    setDefault(detail, QStringLiteral("longitude"), 0);
    setDefault(detail, QStringLiteral("latitude"), 0);
    return Reply::ok(QJsonArray{detail});
}

// Adding and removing share the checks, so an id reaches the shelf only if it names a stored item
// and the type is 3. call.user is used without a test and must be set.
Reply InformationRoutes::collect(const Call &call, bool add) const {
    const QString id = QString::number(call.number(QStringLiteral("inid")));
    if (call.number(QStringLiteral("type")) != kInformationType ||
        ContentLinks::findById(call.load(QStringLiteral("information")).toArray(), id).isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("内容不存在"),
                                                         QStringLiteral("No such item")));
    if (add)
        m_favourites.add(call.user->uid, id);
    else
        m_favourites.remove(call.user->uid, id);
    return Reply::ok();
}

// `num` recommended items of the channels and exhibitions, most read first.
Reply InformationRoutes::guessLike(const Call &call) const {
    // The count is held to 0 through 50: 200 gives 50, -5 gives 0 and so an empty list, and a
    // request without `num` asks for 10.
    const qint64 wanted =
        qBound<qint64>(0, call.number(QStringLiteral("num"), kDefaultLikeCount), kMaxLikeCount);
    QList<QJsonObject> candidates;
    for (const QJsonValue &value : call.load(QStringLiteral("information")).toArray()) {
        const QString seat = value[u"seat_id"].toString();
        if (seat == u"1" || seat == u"4")
            candidates.append(value.toObject());
    }
    // Sorting comes before the cut, so the most read of all candidates win. Items with equal
    // read_num keep their content order, and a missing read_num counts as 0.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto &a, const auto &b) {
        return a.value(u"read_num").toInteger() > b.value(u"read_num").toInteger();
    });
    const QJsonArray cats = call.load(QStringLiteral("categories")).toArray();
    QJsonArray list;
    // Only the items returned are shaped, not the whole candidate list.
    for (qsizetype i = 0; i < candidates.size() && i < wanted; ++i)
        list.append(item(candidates.at(i), call, cats));
    return Reply::ok(
        QJsonObject{{QStringLiteral("total_pages"), list.size()}, {QStringLiteral("list"), list}});
}

// The categories of a slot under `pid` (0: the top level); `is_app` 1 keeps those the app shows.
Reply InformationRoutes::categories(const Call &call) const {
    const qint64 seat = call.number(QStringLiteral("seat_id"));
    // Categories store pid as text, so the number is turned into its decimal form: 3 is compared
    // as "3".
    const QString pid = QString::number(call.number(QStringLiteral("pid")));
    const bool appOnly = call.number(QStringLiteral("is_app")) == 1;
    QList<QJsonObject> chosen;
    for (const QJsonValue &value : call.load(QStringLiteral("categories")).toArray()) {
        const QJsonObject category = value.toObject();
        if (category.value(u"seat_id").toInteger() != seat ||
            category.value(u"pid").toString() != pid ||
            (appOnly && !category.value(u"in_app").toBool()))
            continue;
        chosen.append(category);
    }
    // Stable, so categories with the same `sort` stay in content order. It has to precede paging,
    // or the order would hold only within a page.
    std::stable_sort(chosen.begin(), chosen.end(), [](const auto &a, const auto &b) {
        return a.value(u"sort").toInt() < b.value(u"sort").toInt();
    });
    QJsonArray rows;
    for (const QJsonObject &category : chosen)
        rows.append(categoryJson(category, call, m_service.baseUrl()));
    return Reply::ok(ListPage::of(rows, call).fullResult());
}

// Result categories of a keyword: information items grouped by their top-level category and
// slot (`pid` and `seat_id` say what to list), then card categories (`expense` 1, `id`).
Reply InformationRoutes::searchAll(const Call &call) const {
    const QString words = call.field(QStringLiteral("key_word")).trimmed();
    QJsonArray groups;
    // A blank keyword ends here with an empty page, so no record is matched against empty text.
    if (words.isEmpty())
        return Reply::ok(ListPage::of(groups, call).fullResult());
    const QJsonArray cats = call.load(QStringLiteral("categories")).toArray();
    // QHash has no defined order, so this list keeps the order of the groups while `relations`
    // holds their items.
    QList<QPair<QString, QString>> keys; // (top category, slot) in first-found order
    QHash<QString, QJsonArray> relations;
    for (const QJsonValue &value : call.load(QStringLiteral("information")).toArray()) {
        const QJsonObject raw = value.toObject();
        if (!ContentLinks::matches(raw, words, kSearchedKeys))
            continue;
        const QString top = topCategory(cats, raw.value(u"cate_id").toString())[u"id"].toString();
        const QPair<QString, QString> key{top, raw.value(u"seat_id").toString()};
        if (!keys.contains(key))
            keys.append(key);
        // The slash keeps "1" with "23" apart from "12" with "3". The lookup further down must
        // build the same key. The reference is used up before the next round, since a later insert
        // into the hash may invalidate it.
        QJsonArray &related = relations[key.first + u'/' + key.second];
        // A group is listed however many items match, but holds the first five in content order:
        // seven matches give five entries.
        if (related.size() < kSearchRelations)
            related.append(item(raw, call, cats));
    }
    for (const auto &[top, seat] : keys) {
        QJsonObject group =
            categoryJson(ContentLinks::findById(cats, top), call, m_service.baseUrl());
        // Set after categoryJson to replace the category's own pid: a client that lists pid "3"
        // gets the items of category 3 and its sub-categories through inCategory. The slot is the
        // items' own, as one category may appear once per slot.
        group.insert(u"pid", top);
        group.insert(u"seat_id", seat);
        group.insert(u"expense", 0);
        group.insert(u"is_app", QStringLiteral("1"));
        group.insert(u"myCate", QJsonArray());
        group.insert(u"informationRealtions", relations.value(top + u'/' + seat));
        groups.append(group);
    }
    QStringList cardCategories;
    const QJsonArray cards = call.load(QStringLiteral("cards"))[u"list"].toArray();
    for (const QJsonValue &card : cards) {
        const QString cateId = card[u"cate_id"].toString();
        // Card groups use the card's own category without climbing to the top. The second test
        // keeps one group per category, in the order of first match.
        if (ContentLinks::matches(card.toObject(), words, kSearchedKeys) &&
            !cardCategories.contains(cateId))
            cardCategories.append(cateId);
    }
    for (const QString &cateId : cardCategories) {
        QJsonObject group =
            categoryJson(ContentLinks::findById(cats, cateId), call, m_service.baseUrl());
        // Here id, pid and seat_id stay as the category has them; expense 1 tells the client to
        // list cards by that id.
        group.insert(u"expense", 1);
        group.insert(u"is_app", QStringLiteral("1"));
        group.insert(u"myCate", QJsonArray());
        group.insert(u"informationRealtions", QJsonArray());
        groups.append(group);
    }
    return Reply::ok(ListPage::of(groups, call).fullResult());
}

// The follow-up links of an item; each opens a service page.
Reply InformationRoutes::follow(const Call &call) const {
    const QString inid = call.field(QStringLiteral("inid"));
    const QString base = m_service.baseUrl();
    QJsonArray rows;
    // Links are stored under the item's id; an id without an entry gives an undefined value, so
    // the loop does not run and the page is empty.
    for (const QJsonValue &value : call.load(QStringLiteral("follows"))[inid].toArray()) {
        QJsonObject link = value.toObject();
        const QString page = link.take(u"page").toString();
        // The arguments are filled in one pass, so a percent sign in one is not taken for a
        // marker. Page "visit" in English gives base + "/pages/en/visit.html".
        link.insert(
            u"url",
            QStringLiteral("%1/pages/%2/%3.html").arg(base, call.isEn ? u"en" : u"zh", page));
        // Numbered by position from "1", so the stored order decides and a stored `sort` is
        // replaced.
        link.insert(u"sort", QString::number(rows.size() + 1));
        ContentLinks::absolutize(link, base, {QStringLiteral("img_url")});
        rows.append(link);
    }
    return Reply::ok(ListPage::of(rows, call).fullResult());
}

} // namespace

void addInformationRoutes(SampleService &service) {
    const auto routes = std::make_shared<InformationRoutes>(service);
    // Wraps a handler that takes just the call. The returned lambda copies the shared pointer, so
    // the routes object, and with it the favourites, lives as long as a registered handler does.
    const auto route = [routes](Reply (InformationRoutes::*method)(const Call &) const) {
        return [routes, method](const Call &call) { return ((*routes).*method)(call); };
    };
    const QString items = QStringLiteral("information/information-api/");
    service.addRoute(items + QStringLiteral("index"), route(&InformationRoutes::list));
    service.addRoute(items + QStringLiteral("info"), route(&InformationRoutes::info));
    service.addRoute(items + QStringLiteral("guess-like"), route(&InformationRoutes::guessLike));
    // collect needs the extra flag and so cannot go through `route`. These two lambdas hold the
    // same object, so a saved item shows up at once in the list and detail replies.
    service.addRoute(
        items + QStringLiteral("add-collect"),
        [routes](const Call &call) { return routes->collect(call, true); }, true);
    service.addRoute(
        items + QStringLiteral("del-collect"),
        [routes](const Call &call) { return routes->collect(call, false); }, true);
    const QString categories = QStringLiteral("information/information-category-api/");
    service.addRoute(categories + QStringLiteral("index"), route(&InformationRoutes::categories));
    service.addRoute(categories + QStringLiteral("search-all"),
                     route(&InformationRoutes::searchAll));
    service.addRoute(QStringLiteral("information/information-follow-api/index"),
                     route(&InformationRoutes::follow));
}

} // namespace sample
