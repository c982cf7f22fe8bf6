/*
 * Pins trimming, two percent-encoders and the emoji search with fixed strings.
 */
#include "kit/util/Extension.h"

#include <gtest/gtest.h>

TEST(Extension, TrimsAndPercentEncodes) {
    EXPECT_EQ(Extension::trimming(" \n\t a b \r\n"), "a b");
    EXPECT_EQ(Extension::trimming(" \n \r\n"), "");
    EXPECT_EQ(Extension::urlEncode("a b/c?d=e&f~g-h.i_j"), "a%20b%2Fc%3Fd%3De%26f~g-h.i_j");
    EXPECT_EQ(Extension::urlEncode(QString::fromUtf8("广")), "%E5%B9%BF");
    EXPECT_EQ(Extension::urlEncode("!*'();:@&=+$,/?%#[]"),
              "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D");
}

TEST(Extension, ConvertToGBKEscapesAWholeAddressInGB18030) {
    // 广 is the two bytes B9 E3 in GB18030, against three in UTF-8 above. The characters : / ? =
    // stay as they are because a whole address goes in, while urlEncode escapes them.
    EXPECT_EQ(Extension::convertToGBK(QString::fromUtf8("http://x.cn/s?q=广 \"<>")),
              "http://x.cn/s?q=%B9%E3%20%22%3C%3E");
}

TEST(Extension, FindsEmoji) {
    struct Case {
        QString text;
        bool emoji;
    };
    // U+263B is rejected though U+2600 nearby is accepted. 😀 takes two surrogates in a QString,
    // and half of such a pair does not count.
    const Case cases[] = {
        {"", false},
        {QString::fromUtf8("abc 广交会"), false},
        {QString::fromUtf8("hi 😀"), true},
        {QString(QChar(0x263B)), false},
        {QString(QChar(0x2600)), true},
        {QString("1") + QChar(0x20E3), true},
        {QString(QChar(0x00A9)), true},
        {QString(QChar(0xD83D)), false}, // a lone high surrogate
    };
    for (const Case &c : cases)
        EXPECT_EQ(Extension::isContainEmoji(c.text), c.emoji) << c.text.toStdString();
}
