#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace sample {

// What this run changed of the sample accounts (accounts registered, profile fields, phone
// numbers, passwords), kept in memory over the accounts file, which stays as written.
class AccountEdits {
public:
    // The hash the app sends for a password: md5hex(md5hex(password) + ":" + salt).
    static QString passwordHash(const QString &password);

    // The account record (as read from the accounts file) with its user's changes over it.
    QJsonObject applied(const QJsonObject &account) const;
    // The accounts of the file and those registered since, each with its user's changes.
    QList<QJsonObject> accounts(const QJsonArray &fileAccounts) const;
    // A new account with a uid of its own (returned) and the hash its logins must send.
    QString addAccount(QJsonObject account, const QString &passwordHash);
    void setField(const QString &uid, const QString &field, const QString &value);

    // The hash a login of the account must send now.
    QString currentPasswordHash(const QJsonObject &account) const;
    void setPasswordHash(const QString &uid, const QString &hash);

private:
    QHash<QString, QJsonObject> m_fields;
    QHash<QString, QString> m_passwordHashes;
    QList<QJsonObject> m_added;
    int m_nextUid = 20001;
};

} // namespace sample
