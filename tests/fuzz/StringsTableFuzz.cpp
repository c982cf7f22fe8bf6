// Arbitrary bytes as a strings table. Parsing must not crash, problems carry real line numbers,
// and the entries found, written back in the table format, parse to the same entries.
#include "FuzzTarget.h"

#include "platform/foundation/StringsTable.h"

#include <QLoggingCategory>

namespace {

// Writes a text as a quoted table string, escaping the five characters handled below: a"b followed
// by a newline becomes "a\"b\n". The backslash must be escaped too, or a literal backslash
// followed by n would read back as a newline.
QString quoted(const QString &text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    return out + u'"';
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    QLoggingCategory::setFilterRules(QStringLiteral("brevan.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const platform::StringsTable table =
        platform::StringsTable::parse(text, QStringLiteral("fuzz"));
    const qsizetype lines = text.count(u'\n') + 1;
    for (const auto &problem : table.problems())
        FUZZ_CHECK(problem.line >= 1 && problem.line <= lines);

    QString written;
    for (auto it = table.entries().cbegin(); it != table.entries().cend(); ++it)
        written +=
            quoted(it.key()) + QStringLiteral(" = ") + quoted(it.value()) + QStringLiteral(";\n");
    // The first parse may report problems, but the rewritten table has to parse without one.
    // Comparing entries alone would miss a complaint that leaves them unchanged.
    const platform::StringsTable again = platform::StringsTable::parse(written);
    FUZZ_CHECK(again.problems().isEmpty());
    FUZZ_CHECK(again.entries() == table.entries());
    return 0;
}
