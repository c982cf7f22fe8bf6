/*
 * Serves expense cards: listing, detail, claiming and unclaiming. The stored cards are loaded per
 * request and never changed; which user holds which card lives in one in-memory shelf, seeded at
 * registration and shared by the four handlers. Claiming and unclaiming write that shelf, while
 * list and detail read it to set is_collect and to decide whether a card's code is shown. Filters
 * work on the stored card, and cardJson then shapes what passes for the reply.
 */
#include "ContentLinks.h"
#include "ListPage.h"
#include "SampleService.h"
#include "UserShelf.h"
#include "routes/Routes.h"

#include <QCryptographicHash>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace sample {

namespace {

constexpr int kCodeCardExpired = 30001;
constexpr int kCardCodeDigits = 12;

const QStringList kSearchedKeys{QStringLiteral("name"), QStringLiteral("remark"),
                                QStringLiteral("address")};

// The end date itself still counts as valid: a card with end_time 2024-10-01 is good on that day
// and expired on 2024-10-02. A missing or unreadable date gives an invalid QDate, so such a card
// never expires.
bool expired(const QJsonObject &card, const Call &call) {
    const QDate end = QDate::fromString(card.value(u"end_time").toString(), Qt::ISODate);
    return end.isValid() && end < call.content->today();
}

// The code a user shows at the merchant: the same for the same user and card.
QString cardCode(const QString &uid, const QString &cardId) {
    // The colon keeps pairs apart that would otherwise join to the same text: user 1 with card 23
    // and user 12 with card 3 hash as "1:23" and "12:3".
    const QByteArray hash =
        QCryptographicHash::hash((uid + u':' + cardId).toUtf8(), QCryptographicHash::Sha256);
    QString code;
    // One hash byte gives one digit, its value modulo 10, so 255 becomes 5. SHA-256 yields 32
    // bytes, so kCardCodeDigits must not go above 32 or at(i) would run past the end.
    for (qsizetype i = 0; code.size() < kCardCodeDigits; ++i)
        code.append(QChar(u'0' + quint8(hash.at(i)) % 10));
    return code;
}

// A single instance backs the four routes, so a claim made through one is seen by the others.
class ExpenseRoutes {
public:
    ExpenseRoutes(SampleService &service, QHash<QString, QStringList> claimed)
        : m_service(service)
        , m_claimed(std::move(claimed)) {}

    Reply list(const Call &call) const;
    Reply info(const Call &call) const;
    Reply claim(const Call &call) const;
    Reply remove(const Call &call) const;

private:
    // False for a guest, so callers may read call.user once this has returned true.
    bool claimed(const Call &call, const QString &id) const {
        return call.user && m_claimed.contains(call.user->uid, id);
    }
    QJsonObject cardJson(QJsonObject card, const Call &call) const;
    QJsonObject findCard(const Call &call, const QString &id) const {
        return ContentLinks::findById(call.load(QStringLiteral("cards"))[u"list"].toArray(), id);
    }

    SampleService &m_service;
    // Mutable because claim and remove are const like the other handlers, yet change it.
    mutable UserShelf m_claimed;
};

QJsonObject ExpenseRoutes::cardJson(QJsonObject card, const Call &call) const {
    // For an unknown category the values are undefined, and QJsonObject drops a key given an
    // undefined value: `cate` then holds an element without id, name and pid.
    const QJsonObject category = ContentLinks::findById(
        call.load(QStringLiteral("categories")).toArray(), card.value(u"cate_id").toString());
    // The reply loses is_top here, so a filter on it has to look at the stored card, as list does.
    card.remove(u"is_top");
    ContentLinks::absolutize(card, m_service.baseUrl(), {QStringLiteral("img_url")});
    card.insert(u"p_id", QStringLiteral("440000"));
    card.insert(u"c_id", QStringLiteral("440100"));
    card.insert(u"d_id", QStringLiteral("440105"));
    card.insert(u"is_collect", claimed(call, card.value(u"id").toString()) ? 1 : 0);
    card.insert(u"cate", QJsonArray{QJsonObject{
                             {QStringLiteral("id"), category.value(u"id")},
                             {QStringLiteral("name"), category.value(u"name")},
                             {QStringLiteral("pid"), category.value(u"pid")},
                             {QStringLiteral("seat_id"), QStringLiteral("5")},
                             {QStringLiteral("is_en"),
                              call.isEn ? QStringLiteral("1") : QStringLiteral("0")},
                         }});
    return card;
}

// Cards of a category (or the user's claimed cards with `collect` 1, newest first), the home
// section's with `is_top` 1, matching `key_word`; `is_over` 1 only expired ones, else valid ones.
Reply ExpenseRoutes::list(const Call &call) const {
    const QJsonArray all = call.load(QStringLiteral("cards"))[u"list"].toArray();
    QJsonArray source = all;
    if (call.number(QStringLiteral("collect")) == 1) {
        if (!call.user)
            return Reply::sessionExpired(call.isEn);
        source = {};
        for (const QString &id : m_claimed.ids(call.user->uid))
            source.append(ContentLinks::findById(all, id));
    }
    const QString cateId = call.field(QStringLiteral("cate_id"));
    const bool topOnly = call.number(QStringLiteral("is_top")) == 1;
    const bool over = call.number(QStringLiteral("is_over")) == 1;
    const QString words = call.field(QStringLiteral("key_word")).trimmed();
    QJsonArray rows;
    for (const QJsonValue &value : source) {
        const QJsonObject card = value.toObject();
        // A claimed id that no longer has a card came in as an empty object and is skipped here.
        // Valid and expired cards never mix, so with `collect` 1 a user's expired cards appear
        // only when is_over is 1 as well.
        if (card.isEmpty() || expired(card, call) != over)
            continue;
        if (!cateId.isEmpty() && card.value(u"cate_id").toString() != cateId)
            continue;
        if (topOnly && !card.value(u"is_top").toBool())
            continue;
        if (!words.isEmpty() && !ContentLinks::matches(card, words, kSearchedKeys))
            continue;
        rows.append(cardJson(card, call));
    }
    return Reply::ok(ListPage::of(rows, call).fullResult());
}

// The detail of one card with its page; the code and QR picture only for a user who claimed it.
Reply ExpenseRoutes::info(const Call &call) const {
    // Going through a number gives the lookup, the page path and the card code the same plain
    // decimal id.
    const QString id = QString::number(call.number(QStringLiteral("id")));
    const QJsonObject card = findCard(call, id);
    if (card.isEmpty())
        return Reply::ok(QJsonObject{{QStringLiteral("list"), QJsonArray()}});
    QJsonObject detail = cardJson(card, call);
    detail.remove(u"cate");
    detail.insert(u"param", ContentLinks::contentPagePath(call.isEn, QStringLiteral("card"), id));
    const bool own = claimed(call, id);
    detail.insert(u"qr_code",
                  own ? m_service.baseUrl() + QStringLiteral("/images/qr.png") : QString());
    // The uid is read only when `own` is true, which implies a signed-in user. For others the keys
    // stay in the reply with empty strings.
    detail.insert(u"id_code", own ? cardCode(call.user->uid, id) : QString());
    return Reply::ok(QJsonObject{{QStringLiteral("list"), QJsonArray{detail}}});
}

// Existence and expiry are checked before the shelf is touched, so a refused claim changes
// nothing. Claiming a held card again succeeds and moves it to the front. call.user is used
// without a test, so a user must be present.
Reply ExpenseRoutes::claim(const Call &call) const {
    const QString id = call.field(QStringLiteral("exp_id"));
    const QJsonObject card = findCard(call, id);
    if (card.isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("消费卡不存在"),
                                                         QStringLiteral("No such card")));
    if (expired(card, call))
        return Reply::error(kCodeCardExpired, call.text(QStringLiteral("该消费卡已过期"),
                                                        QStringLiteral("This card has expired")));
    m_claimed.add(call.user->uid, id);
    return Reply::ok();
}

// Expiry is not checked, so a user can also drop a card that has run out. Like claim, this needs
// call.user to be set.
Reply ExpenseRoutes::remove(const Call &call) const {
    const QString id = call.field(QStringLiteral("exp_id"));
    if (findCard(call, id).isEmpty())
        return Reply::error(kCodeBadParameter, call.text(QStringLiteral("消费卡不存在"),
                                                         QStringLiteral("No such card")));
    m_claimed.remove(call.user->uid, id);
    return Reply::ok();
}

// The cards each sample account holds when the service starts.
QHash<QString, QStringList> seededClaims(const Content &content) {
    QHash<QString, QStringList> claims;
    // `claimed` maps a uid to card ids. They are appended as stored, and the shelf reads newest
    // first, so the first id in the content counts as the newest.
    const QJsonObject seed = content.raw(QStringLiteral("cards"))[u"claimed"].toObject();
    for (auto it = seed.begin(); it != seed.end(); ++it) {
        for (const QJsonValue &id : it.value().toArray())
            claims[it.key()].append(id.toString());
    }
    return claims;
}

} // namespace

void addExpenseRoutes(SampleService &service) {
    // The seed is read once, here, so the content must be available before the routes are added.
    // The lambdas share ownership of the object, which keeps it alive after this function returns.
    const auto routes = std::make_shared<ExpenseRoutes>(service, seededClaims(service.content()));
    const QString cards = QStringLiteral("information/expense-api/");
    service.addRoute(cards + QStringLiteral("index"),
                     [routes](const Call &call) { return routes->list(call); });
    service.addRoute(cards + QStringLiteral("info"),
                     [routes](const Call &call) { return routes->info(call); });
    service.addRoute(
        cards + QStringLiteral("add-collect"),
        [routes](const Call &call) { return routes->claim(call); }, true);
    service.addRoute(
        cards + QStringLiteral("del-collect"),
        [routes](const Call &call) { return routes->remove(call); }, true);
}

} // namespace sample
