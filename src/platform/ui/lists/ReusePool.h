#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

// Idle reusable views (cells, pages) by reuse identifier, and the factory of each identifier.
// The pool does not own its views: they are children of the list that holds the pool.
template <typename T> class ReusePool {
public:
    using Factory = std::function<T *(QWidget *parent)>;

    void registerFactory(const QString &identifier, Factory factory) {
        m_factories.insert(identifier, std::move(factory));
    }
    bool isRegistered(const QString &identifier) const { return m_factories.contains(identifier); }
    // An idle view of the identifier, or nullptr.
    T *take(const QString &identifier) {
        auto it = m_idle.find(identifier);
        while (it != m_idle.end() && !it->isEmpty()) {
            if (T *view = it->takeLast())
                return view;
        }
        return nullptr;
    }
    // A new view from the identifier's factory; nullptr when none is registered.
    T *make(const QString &identifier, QWidget *parent) const {
        const auto factory = m_factories.constFind(identifier);
        return factory == m_factories.constEnd() ? nullptr : (*factory)(parent);
    }
    void put(const QString &identifier, T *view) { m_idle[identifier].append(view); }
    // Deletes the oldest idle views beyond limit per identifier.
    void trim(int limit) {
        for (auto it = m_idle.begin(); it != m_idle.end(); ++it) {
            while (it->size() > limit) {
                if (T *view = it->takeFirst())
                    view->deleteLater();
            }
        }
    }
    int idleCount() const {
        int n = 0;
        for (const auto &list : m_idle)
            n += int(list.size());
        return n;
    }

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QList<QPointer<T>>> m_idle;
};

} // namespace ui
