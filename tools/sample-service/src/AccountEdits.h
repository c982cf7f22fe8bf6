#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

namespace sample {

// What signed-in users changed of their sample accounts (profile fields, phone number,
// password), kept in memory over the accounts file, which stays as written.
class AccountEdits {
public:
    // The hash the app sends for a password: md5hex(md5hex(password) + ":" + salt).
    static QString passwordHash(const QString &password);

    // The account record (as read from the accounts file) with its user's changes over it.
    QJsonObject applied(const QJsonObject &account) const;
    void setField(const QString &uid, const QString &field, const QString &value);

    // The hash a login of the account must send now.
    QString currentPasswordHash(const QJsonObject &account) const;
    void setPasswordHash(const QString &uid, const QString &hash);

private:
    QHash<QString, QJsonObject> m_fields;
    QHash<QString, QString> m_passwordHashes;
};

} // namespace sample
