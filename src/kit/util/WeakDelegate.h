#pragma once

#include <QObject>
#include <QPointer>

// A delegate its holder does not own. One that is a QObject is forgotten when it goes away first;
// any other must outlive its holder.
template <class Interface> class WeakDelegate {
public:
    WeakDelegate &operator=(Interface *delegate) {
        m_delegate = delegate;
        m_object = dynamic_cast<QObject *>(delegate);
        m_guarded = !m_object.isNull();
        return *this;
    }
    Interface *get() const { return m_guarded && !m_object ? nullptr : m_delegate; }
    Interface *operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Interface *m_delegate = nullptr;
    QPointer<QObject> m_object;
    bool m_guarded = false;
};
