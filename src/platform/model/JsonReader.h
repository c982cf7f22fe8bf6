#pragma once

#include <QByteArrayView>
#include <QJsonValue>
#include <QString>
#include <string>
#include <string_view>

namespace model {

// A JSON value as the mapper's lenient conversions see it; arrays and objects are Other.
struct JsonScalar {
    enum class Kind { Null, Bool, Integer, Real, String, Other };
    Kind kind = Kind::Other;
    bool boolean = false;
    qint64 integer = 0;
    double real = 0;
    QString text;

    static JsonScalar of(const QJsonValue &value);
};

// Reads JSON bytes front to back, once, without building a document: the mapper walks a reply
// straight into its record. What it is not sure of (unknown escapes, numbers out of range, text
// that is not valid UTF-8, deep nesting) fails the reading, so the caller can leave those bytes
// to QJsonDocument; it never takes bytes that QJsonDocument would refuse.
class JsonReader {
public:
    enum class Kind { Object, Array, String, Number, Bool, Null, Invalid };

    explicit JsonReader(QByteArrayView bytes);

    bool failed() const { return m_failed; }
    void fail() { m_failed = true; }
    // The kind of the value that starts at the reading position (after white space).
    Kind peek();

    // At an object (peek() == Object): each call stands the reader at the next member's value
    // and gives its key; false after the last member, or on a failure.
    void enterObject();
    bool nextMember(bool &first, std::string_view &key);
    // At an array: each call stands the reader at the next element.
    void enterArray();
    bool nextElement(bool &first);

    // Any value; an array or object is skipped and read as Other.
    JsonScalar readScalar();
    QJsonValue readJsonValue();
    void skipValue();
    // Only white space is left.
    bool atEnd();

    qsizetype position() const { return m_pos - m_begin; }
    void seek(qsizetype position) { m_pos = m_begin + position; }

private:
    bool nextItem(bool &first, char close);
    bool scanString(const char *&start, qsizetype &length, bool &escaped);
    bool scanNumber(JsonScalar *out);
    bool scanLiteral(std::string_view word);
    QString decodeString(const char *start, qsizetype length, bool escaped);
    bool unescape(const char *start, qsizetype length, std::string &out);
    void skipSpace();

    const char *m_begin;
    const char *m_pos;
    const char *m_end;
    int m_depth = 0;
    bool m_failed = false;
    bool m_ascii = true; // the last string scanned
    std::string m_key;   // a key with escapes, decoded
    std::string m_text;
};

} // namespace model
