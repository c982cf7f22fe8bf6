/*
 * Checks the parser for "key" = "value"; tables: comments, escapes, two entries on one line, and
 * recovery from malformed lines, which are listed as problems.
 */
#include "platform/foundation/StringsTable.h"

#include <gtest/gtest.h>

using platform::StringsTable;

TEST(StringsTable, ReadsEntriesCommentsAndEscapes)
{
    const StringsTable table = StringsTable::parse(QStringLiteral(R"(/* header
   comment */
"会展服务" = "Exhibition Services";
// a line comment
"引号" = "say \"hi\"\n\tnow";   "同行" = "same line";
"转义" = "\u4f60\\";
)"));
    EXPECT_TRUE(table.problems().isEmpty());
    EXPECT_EQ(table.value("会展服务"), "Exhibition Services");
    EXPECT_EQ(table.value("引号"), "say \"hi\"\n\tnow");
    EXPECT_EQ(table.value("同行"), "same line");
    EXPECT_EQ(table.value("转义"), QString::fromUtf8("你\\"));
}

TEST(StringsTable, ReportsMalformedLinesWithTheirNumberAndKeepsTheRest)
{
    const StringsTable table = StringsTable::parse(QStringLiteral(R"("a" = "1";
"b" = "2"
"c" = "3";
d = "4";
"e" "5";
"f" = "6";
"g" = "unterminated
"h" = "8";
)"));
    QList<int> lines;
    for (const auto &problem : table.problems())
        lines << problem.line;
    EXPECT_EQ(lines, (QList<int>{2, 4, 5, 7}));
    EXPECT_EQ(table.value("a"), "1");
    EXPECT_EQ(table.value("f"), "6");
    EXPECT_EQ(table.value("h"), "8");
    EXPECT_EQ(table.value("c"), "3");
    EXPECT_FALSE(table.contains("b"));
    EXPECT_FALSE(table.contains("g"));
}
