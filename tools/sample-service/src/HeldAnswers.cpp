/*
 * Parks answers per path as closures. The caller asks isHeld() and passes the write to keep(),
 * which does not check the hold itself; release() runs them in order.
 */
#include "HeldAnswers.h"

namespace sample {

void HeldAnswers::hold(const QString &path) {
    m_paths.insert(path);
}

bool HeldAnswers::isHeld(const QString &path) const {
    return m_paths.contains(path);
}

void HeldAnswers::keep(const QString &path, std::function<void()> write) {
    m_waiting[path].append(std::move(write));
}

int HeldAnswers::waiting(const QString &path) const {
    return int(m_waiting.value(path).size());
}

void HeldAnswers::release(const QString &path) {
    // The path is freed and its list taken out first, so a write that calls back in finds nothing
    // held.
    m_paths.remove(path);
    const QList<std::function<void()>> writes = m_waiting.take(path);
    for (const auto &write : writes)
        write();
}

} // namespace sample
