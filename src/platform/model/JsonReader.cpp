/*
 * Moves one pointer, m_pos, through JSON bytes that the reader does not own and that must outlive
 * it. A caller peeks at the next value, then reads it, skips it, or enters a container and loops
 * over nextMember or nextElement, consuming each value before asking for the next. The scan
 * functions check the syntax and return false on bad input, which their callers turn into the
 * m_failed flag. Once that is set, peek and nextItem refuse to go on, so nested loops unwind by
 * themselves. Results count only while failed() is false.
 */
#include "platform/model/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>
#include <charconv>

namespace model {
namespace {

// Far below QJsonDocument's own limit: deeper bytes go to it.
constexpr int kMaxDepth = 256;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Covers U+FDD0 to U+FDEF and the last two code points of each plane: 0x1FFFF & 0xFFFE is 0xFFFE,
// so U+1FFFF matches just as U+FFFF does.
bool isNonCharacter(char32_t c) {
    return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// The length of the well-formed UTF-8 sequence at p (a lead byte >= 0x80), or 0. Overlong forms,
// surrogates, code points past U+10FFFF and noncharacters give 0.
int utf8Length(const char *p, const char *end) {
    const auto b = [p](int i) { return uchar(p[i]); };
    const auto tail = [&](int i) { return (b(i) & 0xC0) == 0x80; };
    const uchar lead = b(0);
    int n = 0;
    char32_t c = 0;
    // Leads 0xC0 and 0xC1 could only start overlong forms, and 0x80 to 0xBF are tail bytes; both
    // fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before any tail byte is read, so a sequence cut off by the end of the input is
    // refused without reading past it.
    if (end - p < n)
        return 0;
    for (int i = 1; i < n; ++i) {
        if (!tail(i))
            return 0;
        // Each tail byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
        c = (c << 6) | (b(i) & 0x3F);
    }
    // The smallest code point that needs n bytes. E0 80 80 decodes to 0, below 0x800, and is
    // refused as overlong.
    const char32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || isNonCharacter(c))
        return 0;
    return n;
}

// The reverse of utf8Length's decoding: U+20AC takes the three-byte branch and gives E2 82 AC.
// Surrogates and range are not checked here; unescape has refused or combined them before the
// call.
void appendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

// Gives a value from a built document the same form that readScalar gives one read from bytes.
// Undefined counts as Null, and arrays and objects keep the default kind, Other.
JsonScalar JsonScalar::of(const QJsonValue &value) {
    JsonScalar scalar;
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        scalar.kind = Kind::Null;
        break;
    case QJsonValue::Bool:
        scalar.kind = Kind::Bool;
        scalar.boolean = value.toBool();
        break;
    case QJsonValue::Double: {
        const QVariant variant = value.toVariant();
        if (variant.typeId() == QMetaType::LongLong) {
            scalar.kind = Kind::Integer;
            scalar.integer = variant.toLongLong();
        } else {
            scalar.kind = Kind::Real;
            scalar.real = value.toDouble();
        }
        break;
    }
    case QJsonValue::String:
        scalar.kind = Kind::String;
        scalar.text = value.toString();
        break;
    default:
        break;
    }
    return scalar;
}

// Stores pointers into the view and copies nothing. m_begin stays fixed as the origin for
// position() and seek().
JsonReader::JsonReader(QByteArrayView bytes)
    : m_begin(bytes.data())
    , m_pos(bytes.data())
    , m_end(bytes.data() + bytes.size()) {}

void JsonReader::skipSpace() {
    while (m_pos < m_end && (*m_pos == ' ' || *m_pos == '\n' || *m_pos == '\r' || *m_pos == '\t'))
        ++m_pos;
}

// Judges by the first character alone and consumes only white space, so "nul" is reported as Null
// here and fails later in scanLiteral. After a failure or at the end of the input the kind is
// Invalid.
JsonReader::Kind JsonReader::peek() {
    if (m_failed)
        return Kind::Invalid;
    skipSpace();
    if (m_pos == m_end)
        return Kind::Invalid;
    switch (*m_pos) {
    case '{':
        return Kind::Object;
    case '[':
        return Kind::Array;
    case '"':
        return Kind::String;
    case 't':
    case 'f':
        return Kind::Bool;
    case 'n':
        return Kind::Null;
    default:
        return *m_pos == '-' || isDigit(*m_pos) ? Kind::Number : Kind::Invalid;
    }
}

// Expects m_pos on the opening brace, as peek leaves it. The depth limit also bounds the recursion
// of skipValue: the 257th open container fails, and the next nextMember call then returns false.
void JsonReader::enterObject() {
    ++m_pos;
    if (++m_depth > kMaxDepth)
        fail();
}

void JsonReader::enterArray() {
    ++m_pos;
    if (++m_depth > kMaxDepth)
        fail();
}

// Past the comma before a container's next item; false at its end (consumed) or on a failure.
bool JsonReader::nextItem(bool &first, char close) {
    if (m_failed)
        return false;
    skipSpace();
    if (m_pos == m_end) {
        fail();
        return false;
    }
    // Only the closing bracket lowers m_depth, so a loop has to run until it gets false for the
    // count to stay right.
    if (*m_pos == close) {
        ++m_pos;
        --m_depth;
        return false;
    }
    if (!first) {
        if (*m_pos != ',') {
            fail();
            return false;
        }
        // The closing bracket is not looked for again after a comma. "[1,]" therefore reports a
        // second element, and reading that element fails on the ']'.
        ++m_pos;
        skipSpace();
    }
    first = false;
    return true;
}

// The key points either into the input or, when it had escapes, into m_key. The next escaped key
// overwrites m_key, including one inside this member's own value, so use or copy the key before
// reading on.
bool JsonReader::nextMember(bool &first, std::string_view &key) {
    if (!nextItem(first, '}'))
        return false;
    const char *start = nullptr;
    qsizetype length = 0;
    bool escaped = false;
    if (m_pos == m_end || *m_pos != '"' || !scanString(start, length, escaped)) {
        fail();
        return false;
    }
    if (escaped) {
        m_key.clear();
        if (!unescape(start, length, m_key)) {
            fail();
            return false;
        }
        key = m_key;
    } else {
        key = std::string_view(start, size_t(length));
    }
    skipSpace();
    if (m_pos == m_end || *m_pos != ':') {
        fail();
        return false;
    }
    // Leaves the reader just after the colon; white space before the value is left to peek.
    ++m_pos;
    return true;
}

bool JsonReader::nextElement(bool &first) {
    return nextItem(first, ']');
}

// At the opening quote; leaves the reader after the closing one. The text between them is
// checked: escapes well formed, no control characters, valid UTF-8.
bool JsonReader::scanString(const char *&start, qsizetype &length, bool &escaped) {
    const char *p = ++m_pos;
    start = p;
    escaped = false;
    m_ascii = true;
    for (;;) {
        // Fast path for plain ASCII; the loop stops at a quote, a backslash, a control character
        // or a byte of 0x80 and up.
        while (p < m_end && uchar(*p) >= 0x20 && uchar(*p) < 0x80 && *p != '"' && *p != '\\')
            ++p;
        if (p == m_end)
            return false;
        const uchar c = uchar(*p);
        if (c == '"')
            break;
        if (c == '\\') {
            escaped = true;
            if (++p == m_end)
                return false;
            switch (*p) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                ++p;
                break;
            case 'u':
                // p stands on the 'u', so five bytes are needed: the 'u' and its four hex digits.
                if (m_end - p < 5)
                    return false;
                for (int i = 1; i <= 4; ++i) {
                    if (hexValue(p[i]) < 0)
                        return false;
                }
                p += 5;
                break;
            default:
                return false;
            }
        } else if (c < 0x20) {
            return false;
        } else {
            m_ascii = false;
            const int n = utf8Length(p, m_end);
            if (n == 0)
                return false;
            p += n;
        }
    }
    // The length leaves out both quotes, and escapes still count in their written form: "a\n"
    // gives 3.
    length = p - start;
    m_pos = p + 1;
    return true;
}

// Decodes checked text with escapes; a lone surrogate or an escaped noncharacter gives false.
bool JsonReader::unescape(const char *start, qsizetype length, std::string &out) {
    const char *p = start;
    const char *end = start + length;
    out.reserve(size_t(length));
    while (p < end) {
        if (*p != '\\') {
            out += *p++;
            continue;
        }
        ++p;
        // Needs no bounds check, since scanString accepts no text that ends in the middle of an
        // escape.
        const char e = *p++;
        switch (e) {
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            const auto unit = [](const char *q) {
                return char32_t((hexValue(q[0]) << 12) | (hexValue(q[1]) << 8) |
                                (hexValue(q[2]) << 4) | hexValue(q[3]));
            };
            char32_t c = unit(p);
            p += 4;
            // A low surrogate is valid only after a high one, and the branch below consumes it
            // there, so one met here stands alone.
            if (c >= 0xDC00 && c <= 0xDFFF)
                return false;
            if (c >= 0xD800 && c <= 0xDBFF) {
                if (end - p < 6 || p[0] != '\\' || p[1] != 'u')
                    return false;
                const char32_t low = unit(p + 2);
                if (low < 0xDC00 || low > 0xDFFF)
                    return false;
                // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                p += 6;
            }
            if (isNonCharacter(c))
                return false;
            appendUtf8(out, c);
            break;
        }
        default: // '"', '\\', '/'
            out += e;
        }
    }
    return true;
}

// Must follow the scanString call for the same string, because m_ascii describes the last one
// scanned. Text without escapes is converted straight from the input; the rest is first decoded
// into m_text.
QString JsonReader::decodeString(const char *start, qsizetype length, bool escaped) {
    if (length == 0)
        return QStringLiteral(""); // empty, not null
    if (!escaped)
        return m_ascii ? QString::fromLatin1(start, length) : QString::fromUtf8(start, length);
    m_text.clear();
    if (!unescape(start, length, m_text)) {
        fail();
        return {};
    }
    return QString::fromUtf8(m_text.data(), qsizetype(m_text.size()));
}

// Numbers in JSON's own form only; an integer that fits a qint64 stays one, as in QJsonDocument.
bool JsonReader::scanNumber(JsonScalar *out) {
    const char *p = m_pos;
    const char *start = p;
    if (*p == '-')
        ++p;
    if (p == m_end)
        return false;
    // A leading zero ends the integer part. "01" is read as 0 with the '1' left over, which
    // nextItem refuses for want of a comma, or atEnd reports at the top level.
    if (*p == '0') {
        ++p;
    } else if (isDigit(*p)) {
        while (p < m_end && isDigit(*p))
            ++p;
    } else {
        return false;
    }
    bool integral = true;
    if (p < m_end && *p == '.') {
        integral = false;
        if (++p == m_end || !isDigit(*p))
            return false;
        while (p < m_end && isDigit(*p))
            ++p;
    }
    if (p < m_end && (*p == 'e' || *p == 'E')) {
        integral = false;
        if (++p < m_end && (*p == '+' || *p == '-'))
            ++p;
        // An exponent needs a digit, so "1e" and "1e+" are both refused.
        if (p == m_end || !isDigit(*p))
            return false;
        while (p < m_end && isDigit(*p))
            ++p;
    }
    m_pos = p;
    if (integral) {
        qint64 integer = 0;
        // from_chars stops at p, needs no terminating zero and ignores the locale.
        // 9223372036854775808 is one past the qint64 maximum, so it fails here and is read as a
        // double below.
        const auto [end, error] = std::from_chars(start, p, integer);
        if (error == std::errc() && end == p) {
            if (out) {
                out->kind = JsonScalar::Kind::Integer;
                out->integer = integer;
            }
            return true;
        }
    }
    // Out of a double's range (either way) is left to QJsonDocument.
    double real = 0;
    const auto [end, error] = std::from_chars(start, p, real);
    if (error != std::errc() || end != p)
        return false;
    if (out) {
        out->kind = JsonScalar::Kind::Real;
        out->real = real;
    }
    return true;
}

// Compares only the word's own length. In "truex" the 'x' is left over and fails at the next
// separator or at atEnd.
bool JsonReader::scanLiteral(std::string_view word) {
    if (m_end - m_pos < qsizetype(word.size()) || std::string_view(m_pos, word.size()) != word)
        return false;
    m_pos += word.size();
    return true;
}

// The kind is set before the scan is finished, so a failed read can still return Bool or String.
// Check failed() before using the result.
JsonScalar JsonReader::readScalar() {
    JsonScalar scalar;
    switch (peek()) {
    case Kind::String: {
        const char *start = nullptr;
        qsizetype length = 0;
        bool escaped = false;
        if (!scanString(start, length, escaped)) {
            fail();
            break;
        }
        scalar.kind = JsonScalar::Kind::String;
        scalar.text = decodeString(start, length, escaped);
        break;
    }
    case Kind::Number:
        if (!scanNumber(&scalar))
            fail();
        break;
    case Kind::Bool:
        scalar.kind = JsonScalar::Kind::Bool;
        scalar.boolean = *m_pos == 't';
        if (!scanLiteral(scalar.boolean ? "true" : "false"))
            fail();
        break;
    case Kind::Null:
        scalar.kind = JsonScalar::Kind::Null;
        if (!scanLiteral("null"))
            fail();
        break;
    case Kind::Object:
    case Kind::Array:
        // The container is consumed and the scalar keeps its default kind, Other, so the caller
        // can go on to the next item.
        skipValue();
        break;
    case Kind::Invalid:
        fail();
        break;
    }
    return scalar;
}

// Scalars are converted through readScalar. A failure can come back looking like an ordinary null,
// so failed() has to be checked here too.
QJsonValue JsonReader::readJsonValue() {
    const Kind kind = peek();
    if (kind != Kind::Object && kind != Kind::Array) {
        JsonScalar scalar = readScalar();
        switch (scalar.kind) {
        case JsonScalar::Kind::Bool:
            return QJsonValue(scalar.boolean);
        case JsonScalar::Kind::Integer:
            return QJsonValue(scalar.integer);
        case JsonScalar::Kind::Real:
            return QJsonValue(scalar.real);
        case JsonScalar::Kind::String:
            return QJsonValue(scalar.text);
        default:
            return QJsonValue(QJsonValue::Null);
        }
    }
    // peek has already passed the white space, so start is on the opening bracket, and skipValue
    // finds the matching end.
    const char *start = m_pos;
    skipValue();
    if (m_failed)
        return {};
    // A nested structure kept whole: QJsonDocument builds it from its own bytes.
    QJsonParseError error{};
    // fromRawData wraps the input without copying it, so those bytes must stay valid while the
    // document is built.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(start, m_pos - start), &error);
    if (error.error != QJsonParseError::NoError) {
        fail();
        return {};
    }
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

// Consumes one value of any kind with the same syntax checks as reading, so a malformed value
// fails the reader even when nobody wants it. Containers recurse, and each level reads its members
// to the closing bracket.
void JsonReader::skipValue() {
    switch (peek()) {
    case Kind::Object: {
        enterObject();
        std::string_view key;
        for (bool first = true; nextMember(first, key);)
            skipValue();
        break;
    }
    case Kind::Array:
        enterArray();
        for (bool first = true; nextElement(first);)
            skipValue();
        break;
    case Kind::String: {
        const char *start = nullptr;
        qsizetype length = 0;
        bool escaped = false;
        if (!scanString(start, length, escaped))
            fail();
        else if (escaped && !unescape(start, length, m_text))
            fail(); // the same escapes as a read would refuse
        m_text.clear();
        break;
    }
    case Kind::Number:
        // With no scalar to fill, the number is still checked for form and range.
        if (!scanNumber(nullptr))
            fail();
        break;
    case Kind::Bool:
    case Kind::Null:
        if (!scanLiteral(*m_pos == 't' ? "true" : *m_pos == 'f' ? "false" : "null"))
            fail();
        break;
    case Kind::Invalid:
        fail();
        break;
    }
}

// To be asked after the top-level value: "{} x" reads well up to the 'x', and only this call shows
// that something follows. It does not look at m_failed, so check failed() as well.
bool JsonReader::atEnd() {
    skipSpace();
    return m_pos == m_end;
}

} // namespace model
