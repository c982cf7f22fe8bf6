/*
 * Checks the digests and the AES helpers against known results and by round trips. The byte-level
 * pair, aes256Encrypt and aes256Decrypt, returns an optional, so an empty result differs from a
 * failure. The text-level pair, aesEncode and aesDecode, works with Base64 text and reports
 * failure, as well as empty input, with a null string. Despite the names, the block cipher works
 * with a 16-byte key, and the tests pin how shorter and longer keys are fitted to it.
 */
#include "kit/util/QZSecurityTool.h"

#include <gtest/gtest.h>

TEST(QZSecurityToolTest, Md5FollowsTheEncodeType) {
    // Types 0 and 1 give the middle 16 digits of the full 32, leaving out eight at each end. The
    // odd types use capitals.
    const struct {
        qint64 type;
        QString expected;
    } cases[] = {
        {0, QStringLiteral("3cd24fb0d6963f7d")},
        {1, QStringLiteral("3CD24FB0D6963F7D")},
        {2, QStringLiteral("900150983cd24fb0d6963f7d28e17f72")},
        {3, QStringLiteral("900150983CD24FB0D6963F7D28E17F72")},
        {5, QStringLiteral("")},
        {-1, QStringLiteral("")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        const QString digest = QZSecurityTool::md5Encode(QStringLiteral("abc"), c.type);
        EXPECT_EQ(digest, c.expected);
        // Comparing QStrings does not tell null from empty, so this needs its own check.
        EXPECT_FALSE(digest.isNull()) << "an unknown type gives an empty text, not none";
    }
    // A missing text and an empty one both give null, unlike an unknown type.
    EXPECT_TRUE(QZSecurityTool::md5Encode(QString(), 2).isNull());
    EXPECT_TRUE(QZSecurityTool::md5Encode(QStringLiteral(""), 2).isNull());
    // UTF-8 bytes, up to the first zero byte.
    EXPECT_EQ(QZSecurityTool::md5Encode(QStringLiteral(u"密码"), 2),
              QStringLiteral("a8105204604a0b11e916f3879aae3b0b"));
    // The digest equals that of "abc" alone, so nothing after the zero character was hashed.
    EXPECT_EQ(QZSecurityTool::md5Encode(QStringLiteral("abc") + QChar(0) + QStringLiteral("zz"), 2),
              QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
}

TEST(QZSecurityToolTest, Sha256IsLowerCaseHexOfUtf8) {
    EXPECT_EQ(QZSecurityTool::sha256Encode(QStringLiteral("abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(QZSecurityTool::sha256Encode(QStringLiteral("")),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

TEST(QZSecurityToolTest, AesIsAes128EcbWithPkcs7AndAZeroPaddedKey) {
    // FIPS-197 appendix C.1 key and block; PKCS#7 adds a full block of 0x10 to 16 bytes of input.
    const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    // Each of these bytes is below 0x80, so it becomes one character and then one UTF-8 byte
    // again, keeping the key at 16 bytes.
    const QString key =
        QString::fromLatin1(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"));
    // The key text has a zero byte first; its UTF-8 bytes still reach the cipher as they stand.
    const auto encrypted = QZSecurityTool::aes256Encrypt(plain, key);
    ASSERT_TRUE(encrypted);
    ASSERT_EQ(encrypted->size(), 32);
    // ECB encrypts each block by itself, so the first 16 bytes match the published block whatever
    // padding follows.
    EXPECT_EQ(encrypted->left(16).toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
    EXPECT_EQ(QZSecurityTool::aes256Decrypt(*encrypted, key), plain);

    // A short key is padded with zero bytes; bytes after the 16th do not matter.
    const QString shortKey = QStringLiteral("brevan");
    // Six letters and ten zero characters make up the full 16 bytes.
    const QString paddedKey = QStringLiteral("brevan") + QString(10, QChar(0));
    const auto withShort = QZSecurityTool::aes256Encrypt("fair", shortKey);
    EXPECT_EQ(withShort, QZSecurityTool::aes256Encrypt("fair", paddedKey));
    EXPECT_EQ(QZSecurityTool::aes256Encrypt("fair", QStringLiteral("0123456789abcdefXYZ")),
              QZSecurityTool::aes256Encrypt("fair", QStringLiteral("0123456789abcdef")));
    // Empty input still gets a whole block of padding, hence 16 bytes. Decrypting it gives an
    // empty array, and the comparison below would fail for an empty optional.
    const auto empty = QZSecurityTool::aes256Encrypt(QByteArray(), shortKey);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 16);
    EXPECT_EQ(QZSecurityTool::aes256Decrypt(*empty, shortKey), QByteArray());
}

TEST(QZSecurityToolTest, AesTextRoundTripsAndFailuresGiveNone) {
    const QString key = QStringLiteral("0123456789abcdef");
    // The long text pads to 1008 bytes and becomes 1344 Base64 characters, enough to reveal an
    // encoder that wraps its lines.
    const QString texts[] = {QStringLiteral("hello"), QStringLiteral(u"展会 城市指南"),
                             QString(1000, QLatin1Char('a'))};
    for (const QString &text : texts) {
        const QString encoded = QZSecurityTool::aesEncode(text, key);
        ASSERT_FALSE(encoded.isEmpty());
        EXPECT_FALSE(encoded.contains(QLatin1Char('\n')));
        EXPECT_EQ(QZSecurityTool::aesDecode(encoded, key), text);
        // Bytes after the 16th of the key are ignored, as are key texts over 32 bytes.
        EXPECT_EQ(QZSecurityTool::aesDecode(encoded, key + QString(40, QLatin1Char('!'))), text);
    }
    const QString encoded = QZSecurityTool::aesEncode(QStringLiteral("hello"), key);
    // The rows fail at different stages: no input, text that is not Base64, a length that is no
    // multiple of 16 bytes, and a key that does not yield the text back. The caller sees null for
    // each of them.
    const struct {
        const char *name;
        QString text;
        QString key;
    } failures[] = {
        {"null text", QString(), key},
        {"empty text", QStringLiteral(""), key},
        {"not Base64", QStringLiteral("***"), key},
        {"non-ASCII", QStringLiteral(u"密文"), key},
        {"not a whole block", QStringLiteral("aGVsbG8="), key},
        {"wrong key", encoded, QStringLiteral("another key")},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(QZSecurityTool::aesDecode(f.text, f.key).isNull());
    }
    EXPECT_TRUE(QZSecurityTool::aesEncode(QString(), key).isNull());
    EXPECT_TRUE(QZSecurityTool::aesEncode(QStringLiteral(""), key).isNull());
}

TEST(QZSecurityToolTest, DecryptedBytesThatAreNotUtf8GiveNone) {
    // The bytes go in through the byte-level function because no QString could carry them to
    // aesEncode. Decryption itself works, and it is the conversion to text that fails.
    const QString key = QStringLiteral("k");
    const auto encrypted = QZSecurityTool::aes256Encrypt(QByteArray("\xff\xfe\x80", 3), key);
    ASSERT_TRUE(encrypted);
    EXPECT_TRUE(
        QZSecurityTool::aesDecode(QString::fromLatin1(encrypted->toBase64()), key).isNull());
}
