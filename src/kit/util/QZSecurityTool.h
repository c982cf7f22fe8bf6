#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Digests and AES of texts. Every caller passes its own key; none is kept here.
class QZSecurityTool {
public:
    // Encode type 0/1: the middle 16 hex digits, lower/upper case; 2/3: all 32; others: "".
    // Null for an empty text.
    static QString md5Encode(const QString &text, qint64 encodeType);
    static QString sha256Encode(const QString &text); // 64 lower-case hex digits
    // AES-128-ECB with PKCS#7 padding; the key is the first 16 UTF-8 bytes of the key text, padded
    // with zero bytes. nullopt when the cipher fails (a wrong key shows as a padding failure).
    static std::optional<QByteArray> aes256Encrypt(const QByteArray &data, const QString &key);
    static std::optional<QByteArray> aes256Decrypt(const QByteArray &data, const QString &key);
    // Base64 of the encrypted UTF-8 bytes; null for an empty text or a cipher failure.
    static QString aesEncode(const QString &text, const QString &key);
    // Null for an empty text, invalid Base64, a cipher failure or bytes that are not UTF-8.
    static QString aesDecode(const QString &text, const QString &key);
};
