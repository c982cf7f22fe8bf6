/*
 * Keeps changes to accounts in memory and lays them over account data handed in by the caller.
 * Changed fields and password hashes are held by uid, and new accounts in a list of their own.
 * Reading merges these on the fly; the objects passed in are never modified.
 */
#include "AccountEdits.h"

#include "BuildSettings.h"

#include <QCryptographicHash>

namespace sample {

namespace {

QByteArray md5Hex(const QByteArray &bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

QString uidOf(const QJsonObject &account) {
    return account.value(u"uid").toString();
}

} // namespace

// Hashes the password, joins the hex text with a colon and the salt, and hashes that again, so
// changing the salt changes each result.
QString AccountEdits::passwordHash(const QString &password) {
    return QString::fromLatin1(md5Hex(md5Hex(password.toUtf8()) + ':' + build::kPasswordSalt));
}

QJsonObject AccountEdits::applied(const QJsonObject &account) const {
    QJsonObject result = account;
    const QJsonObject changes = m_fields.value(uidOf(account));
    for (auto it = changes.begin(); it != changes.end(); ++it)
        result.insert(it.key(), it.value());
    return result;
}

QList<QJsonObject> AccountEdits::accounts(const QJsonArray &fileAccounts) const {
    QList<QJsonObject> all;
    for (const QJsonValue &value : fileAccounts)
        all.append(applied(value.toObject()));
    // Added accounts follow the given ones and also pass through applied(), so setField() works on
    // them too.
    for (const QJsonObject &account : m_added)
        all.append(applied(account));
    return all;
}

QString AccountEdits::addAccount(QJsonObject account, const QString &passwordHash) {
    const QString uid = QString::number(m_nextUid++);
    account.insert(QStringLiteral("uid"), uid);
    m_added.append(account);
    m_passwordHashes.insert(uid, passwordHash);
    return uid;
}

void AccountEdits::setField(const QString &uid, const QString &field, const QString &value) {
    m_fields[uid].insert(field, value);
}

// A recorded hash wins; otherwise it is computed from the account's password field.
QString AccountEdits::currentPasswordHash(const QJsonObject &account) const {
    const auto changed = m_passwordHashes.constFind(uidOf(account));
    if (changed != m_passwordHashes.constEnd())
        return *changed;
    return passwordHash(account.value(u"password").toString());
}

void AccountEdits::setPasswordHash(const QString &uid, const QString &hash) {
    m_passwordHashes.insert(uid, hash);
}

} // namespace sample
