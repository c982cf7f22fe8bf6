/*
 * Checks the English and Chinese string tables against the source code and against each other.
 * Keys are collected from the sources by pattern and looked up in the English table; a comparison
 * in both directions then extends that cover to the Chinese one. Most checks go through the parsed
 * StringsTable, while the search for duplicate keys reads the raw file text.
 */
#include "platform/foundation/StringsTable.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QString sourceFile(const QString &relative) {
    return QStringLiteral(BREVAN_SOURCE_DIR "/") + relative;
}

// Every key the code looks up with LocalizedText("...") or LocalizedText(QStringLiteral("...")).
QMap<QString, QString> keysUsedByTheCode() {
    // Finds only keys written as literals; a key passed in a variable does not match. The key is
    // captured as spelled in the source, with its escapes left in place.
    static const QRegularExpression call(
        QStringLiteral(R"re(LocalizedText\(\s*(?:QStringLiteral\(\s*)?"((?:[^"\\]|\\.)*)")re"));
    QMap<QString, QString> keys; // key -> first file using it
    QDirIterator it(sourceFile("src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = call.globalMatch(text); match.hasNext();) {
            const QString key = match.next().captured(1);
            // The extra one drops the slash after the source directory, leaving a path like
            // `src/...` for the failure message.
            if (!keys.contains(key))
                keys.insert(key, path.mid(int(qstrlen(BREVAN_SOURCE_DIR)) + 1));
        }
    }
    return keys;
}

} // namespace

TEST(LanguageTables, ParseWithoutProblems) {
    for (const char *table :
         {"resources/en.lproj/Language.strings", "resources/zh-Hans.lproj/Language.strings"}) {
        const auto parsed = platform::StringsTable::load(sourceFile(table));
        // Each problem is reported as its own failure, so one run shows all of them in both
        // tables.
        for (const auto &problem : parsed.problems())
            ADD_FAILURE() << table << ":" << problem.line << ": " << problem.message.toStdString();
    }
}

TEST(LanguageTables, EnglishTableHasEveryKeyTheCodeUses) {
    const auto english =
        platform::StringsTable::load(sourceFile("resources/en.lproj/Language.strings"));
    const QMap<QString, QString> used = keysUsedByTheCode();
    // An empty result would mean the scan failed, and the loop below would pass without checking a
    // key.
    ASSERT_FALSE(used.isEmpty());
    for (auto it = used.cbegin(); it != used.cend(); ++it) {
        EXPECT_TRUE(english.contains(it.key()))
            << "no English entry for \"" << it.key().toStdString() << "\" (used in "
            << it.value().toStdString() << ")";
    }
}

TEST(LanguageTables, EachKeyHasOneEntry) {
    // Multiline mode lets `^` match at each line start, so an entry is counted when its quoted key
    // is the first thing on its line. The `=` after the key keeps quoted text elsewhere from
    // counting.
    static const QRegularExpression entry(QStringLiteral(R"re(^\s*"((?:[^"\\]|\\.)*)"\s*=)re"),
                                          QRegularExpression::MultilineOption);
    for (const char *table :
         {"resources/en.lproj/Language.strings", "resources/zh-Hans.lproj/Language.strings"}) {
        QFile file(sourceFile(table));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Declared inside the loop, since the same key is expected once in each table.
        QSet<QString> seen;
        for (auto match = entry.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();) {
            const QString key = match.next().captured(1);
            EXPECT_FALSE(seen.contains(key)) << table << ": \"" << key.toStdString() << "\" twice";
            seen.insert(key);
        }
    }
}

TEST(LanguageTables, BothTablesHaveTheSameKeysAndEnglishIsPlainEnglish) {
    const auto english =
        platform::StringsTable::load(sourceFile("resources/en.lproj/Language.strings"));
    const auto chinese =
        platform::StringsTable::load(sourceFile("resources/zh-Hans.lproj/Language.strings"));
    // Both directions are needed: each loop alone would miss keys that exist only in the other
    // table.
    for (auto it = english.entries().cbegin(); it != english.entries().cend(); ++it)
        EXPECT_TRUE(chinese.contains(it.key()))
            << "no Chinese entry for \"" << it.key().toStdString() << "\"";
    for (auto it = chinese.entries().cbegin(); it != chinese.entries().cend(); ++it)
        EXPECT_TRUE(english.contains(it.key()))
            << "no English entry for \"" << it.key().toStdString() << "\"";
    // No Chinese and no full-width punctuation (the colon, brackets, quotes) in English texts.
    static const QRegularExpression notEnglish(
        QStringLiteral("[\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}\\x{2018}-\\x{201F}]"));
    // Only the values are tested, so a key may itself be Chinese. A plain colon passes, while the
    // full-width one (U+FF1A) falls in the FF00 to FFEF range and fails.
    for (auto it = english.entries().cbegin(); it != english.entries().cend(); ++it)
        EXPECT_FALSE(it.value().contains(notEnglish))
            << "\"" << it.key().toStdString() << "\" = \"" << it.value().toStdString() << "\"";
}
