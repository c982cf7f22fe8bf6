#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>

namespace sample {

// Test hook: the answers of a held path are decided by the route when the request comes (the
// service has done what it was asked), but they go on the wire only when the test releases them.
class HeldAnswers {
public:
    void hold(const QString &path);
    bool isHeld(const QString &path) const;
    // Keeps the writing of one answer of a held path.
    void keep(const QString &path, std::function<void()> write);
    int waiting(const QString &path) const;
    // Writes the waiting answers of the path in order and stops holding it.
    void release(const QString &path);

private:
    QSet<QString> m_paths;
    QHash<QString, QList<std::function<void()>>> m_waiting;
};

} // namespace sample
