#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

// Takes typed values off the front of a fuzz input; an exhausted input gives zeros and empties.
class FuzzInput {
public:
    FuzzInput(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size) {}

    bool empty() const { return m_pos >= m_size; }

    uint8_t byte() { return empty() ? 0 : m_data[m_pos++]; }

    template <class T> T integral() {
        T value{};
        const size_t n = std::min(sizeof(T), m_size - std::min(m_pos, m_size));
        std::memcpy(&value, m_data + m_pos, n);
        m_pos += n;
        return value;
    }

    // Up to `limit` bytes; the length comes from the input.
    QByteArray bytes(size_t limit = 64) {
        const size_t wanted = byte() % (limit + 1);
        const size_t n = std::min(wanted, m_size - std::min(m_pos, m_size));
        QByteArray out(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(n));
        m_pos += n;
        return out;
    }

    // Valid UTF-16 (invalid UTF-8 becomes U+FFFD), null when the first byte says so.
    QString text(size_t limit = 64) {
        if (byte() % 8 == 0)
            return QString();
        const QString out = QString::fromUtf8(bytes(limit));
        return out.isNull() ? QStringLiteral("") : out;
    }

    QByteArray rest() {
        const size_t from = std::min(m_pos, m_size);
        m_pos = m_size;
        return QByteArray(reinterpret_cast<const char *>(m_data + from), qsizetype(m_size - from));
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};
