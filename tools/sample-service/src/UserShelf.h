#pragma once

#include <QHash>
#include <QStringList>

namespace sample {

// Ids that each signed-in user keeps (saved items, claimed cards), newest first.
class UserShelf {
public:
    UserShelf() = default;
    explicit UserShelf(QHash<QString, QStringList> seed)
        : m_ids(std::move(seed)) {}

    bool contains(const QString &uid, const QString &id) const;
    void add(const QString &uid, const QString &id); // once; moves it to the front
    void remove(const QString &uid, const QString &id);
    QStringList ids(const QString &uid) const { return m_ids.value(uid); }

private:
    QHash<QString, QStringList> m_ids;
};

} // namespace sample
