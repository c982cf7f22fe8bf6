/*
 * Checks how whole numbers are written in Chinese, in ordinary and in financial characters, and
 * which inputs give no text.
 */
#include "kit/util/QZNumberFormat.h"

#include <gtest/gtest.h>

TEST(QZNumberFormat, WritesChineseNumerals) {
    struct Case {
        QVariant number;
        const char *ordinary;
    };
    // A gap between digits is written as a single 零, so 1001 is 一千零一 and 200000001 is 二亿零一. A
    // leading one before ten is dropped, as in 十五 and 十万. Zero gives an empty text, and a number
    // may also arrive as a string of digits.
    const Case cases[] = {
        {0, ""},
        {10, "十"},
        {15, "十五"},
        {100, "一百"},
        {1001, "一千零一"},
        {1010, "一千零十"},
        {10000, "一万"},
        {100000, "十万"},
        {100010, "十万零十"},
        {200000000, "二亿"},
        {100010000, "一亿零一万"},
        {200000001, "二亿零一"},
        {"305", "三百零五"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QZNumberFormat::changeLowercaseChineseWithNumber(c.number),
                  QString::fromUtf8(c.ordinary))
            << c.number.toString().toStdString();
}

TEST(QZNumberFormat, CapitalsUseTheFinancialCharacters) {
    EXPECT_EQ(QZNumberFormat::changeCapitalChineseWithNumber(12345),
              QString::fromUtf8("壹万貳仟叁佰肆拾伍"));
    EXPECT_EQ(QZNumberFormat::changeCapitalChineseWithNumber(16), QString::fromUtf8("拾陆"));
}

TEST(QZNumberFormat, TextsOutsideTheTablesGiveNull) {
    // A minus sign, a fraction, a letter, no digits, and a number of 14 digits.
    for (const QVariant &v : {QVariant(-5), QVariant(1.5), QVariant("12a"), QVariant(""),
                              QVariant(qint64(12345678901234))})
        EXPECT_TRUE(QZNumberFormat::changeLowercaseChineseWithNumber(v).isNull())
            << v.toString().toStdString();
}
