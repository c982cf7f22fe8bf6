/*
 * Keeps each user's ids newest first: adding a known id moves it forward, and lookups or removals
 * create no entry for unknown users.
 */
#include "UserShelf.h"

namespace sample {

bool UserShelf::contains(const QString &uid, const QString &id) const {
    return m_ids.value(uid).contains(id);
}

void UserShelf::add(const QString &uid, const QString &id) {
    QStringList &ids = m_ids[uid];
    ids.removeAll(id);
    ids.prepend(id);
}

void UserShelf::remove(const QString &uid, const QString &id) {
    if (auto it = m_ids.find(uid); it != m_ids.end())
        it->removeAll(id);
}

} // namespace sample
