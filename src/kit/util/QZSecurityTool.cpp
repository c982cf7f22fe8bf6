/*
 * Turns texts into hex digests and encrypts or decrypts bytes and texts with AES. Digests come
 * from Qt, while the cipher uses OpenSSL functions looked up at run time and held in Crypto. The
 * text calls convert to and from UTF-8 and Base64 around the byte calls, which both end in
 * runCipher and differ only in direction. A cipher failure travels up as nullopt from the byte
 * calls and as a null QString from the text calls.
 */
#include "kit/util/QZSecurityTool.h"

#include "kit/util/KitUtilLog.h"

#include <QCryptographicHash>
#include <QLibrary>
#include <QStringDecoder>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

#include <openssl/evp.h>

namespace {

constexpr qsizetype kKeyBufferSize = 33; // 32 bytes of key text and a terminating zero
constexpr int kAesKeySize = 16;
constexpr int kAesBlockSize = 16;

enum class Direction { Encrypt, Decrypt };

// OpenSSL is opened with the first cipher call, not at start-up: nothing on the first screens
// needs it, and loading it costs time and memory on every launch.
struct Crypto {
    // The pointer types come from the OpenSSL headers, so the compiler still checks the arguments
    // of calls whose addresses arrive at run time.
    decltype(&EVP_CIPHER_CTX_new) newContext = nullptr;
    decltype(&EVP_CIPHER_CTX_free) freeContext = nullptr;
    decltype(&EVP_aes_128_ecb) aes128Ecb = nullptr;
    decltype(&EVP_CipherInit_ex) init = nullptr;
    decltype(&EVP_CipherUpdate) update = nullptr;
    decltype(&EVP_CipherFinal_ex) final = nullptr;

    // The library, or null when it or one of its functions is missing.
    static const Crypto *shared() {
        // The static is initialised once, even when threads race for it. A failed load is
        // remembered as well, so it is not tried again during this run.
        static const std::optional<Crypto> loaded = load();
        return loaded ? &*loaded : nullptr;
    }

private:
    static std::optional<Crypto> load() {
        // Kept loaded for the rest of the run: the functions below point into it.
        static QLibrary library(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
        // The library was named with the major version of the headers, whose signatures the
        // pointers rely on.
        if (!library.load()) {
            qCWarning(lcKitUtil) << "cannot open OpenSSL:" << library.errorString();
            return std::nullopt;
        }
        const auto resolve = [](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            if (!function)
                qCWarning(lcKitUtil) << "OpenSSL lacks" << name;
            return function != nullptr;
        };
        // The chain stops at the first function that is missing, and a partly filled table is not
        // handed out.
        Crypto crypto;
        if (resolve(crypto.newContext, "EVP_CIPHER_CTX_new") &&
            resolve(crypto.freeContext, "EVP_CIPHER_CTX_free") &&
            resolve(crypto.aes128Ecb, "EVP_aes_128_ecb") &&
            resolve(crypto.init, "EVP_CipherInit_ex") &&
            resolve(crypto.update, "EVP_CipherUpdate") &&
            resolve(crypto.final, "EVP_CipherFinal_ex"))
            return crypto;
        return std::nullopt;
    }
};

// The buffer starts out zeroed, which supplies the padding: the key text "abc" gives 3 bytes and
// then 13 zeros within the 16 that AES-128 reads.
std::array<unsigned char, kKeyBufferSize> keyBuffer(const QString &key) {
    std::array<unsigned char, kKeyBufferSize> buffer{};
    // Longer key texts are cut to the buffer; only the first 16 bytes reach the cipher anyway.
    const QByteArray bytes = key.toUtf8().left(kKeyBufferSize - 1);
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    return buffer;
}

std::optional<QByteArray> runCipher(Direction direction, const QByteArray &data,
                                    const QString &key) {
    // OpenSSL counts in int, and the output can be a block longer than the input, so both must
    // fit.
    if (data.size() > std::numeric_limits<int>::max() - kAesBlockSize)
        return std::nullopt;
    const Crypto *crypto = Crypto::shared();
    if (!crypto)
        return std::nullopt;
    const auto keyBytes = keyBuffer(key);
    static_assert(kAesKeySize <= kKeyBufferSize);
    // Owning the context here frees it on each of the early returns below.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(crypto->newContext(),
                                                                            crypto->freeContext);
    if (!context)
        return std::nullopt;
    const int encrypt = direction == Direction::Encrypt ? 1 : 0;
    // ECB takes no initialisation vector, hence the null. Padding is left at OpenSSL's default,
    // which is on.
    if (crypto->init(context.get(), crypto->aes128Ecb(), nullptr, keyBytes.data(), nullptr,
                     encrypt) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so one extra block is always enough: 20 bytes encrypt to 32, and
    // 16 bytes also to 32. The unused tail is cut off at the end.
    QByteArray out(data.size() + kAesBlockSize, Qt::Uninitialized);
    auto *outBytes = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    if (crypto->update(context.get(), outBytes, &written,
                       reinterpret_cast<const unsigned char *>(data.constData()),
                       int(data.size())) != 1)
        return std::nullopt;
    int last = 0;
    // When decrypting, the update step holds back the last block, because only this call can check
    // and strip the padding. Its output goes right after what was already written.
    if (crypto->final(context.get(), outBytes + written, &last) != 1) {
        qCDebug(lcKitUtil) << "cipher failed";
        return std::nullopt;
    }
    out.truncate(written + last);
    return out;
}

QString hexDigest(const QByteArray &bytes, QCryptographicHash::Algorithm algorithm) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

} // namespace

QString QZSecurityTool::md5Encode(const QString &text, qint64 encodeType) {
    if (text.isEmpty())
        return {};
    QByteArray bytes = text.toUtf8();
    // The digest covers the bytes before the first zero byte, as for a C string.
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    const QString lower = hexDigest(bytes, QCryptographicHash::Md5);
    switch (encodeType) {
    case 0:
        // Skips 8 digits and takes 16: for "abc" the digest 900150983cd24fb0d6963f7d28e17f72 gives
        // 3cd24fb0d6963f7d.
        return lower.mid(8, 16);
    case 1:
        return lower.mid(8, 16).toUpper();
    case 2:
        return lower;
    case 3:
        return lower.toUpper();
    default:
        // Empty but not null, which tells an unknown type from an empty text.
        return QStringLiteral("");
    }
}

QString QZSecurityTool::sha256Encode(const QString &text) {
    // Only null is turned away; an empty text has a digest here, unlike in md5Encode.
    if (text.isNull())
        return {};
    return hexDigest(text.toUtf8(), QCryptographicHash::Sha256);
}

std::optional<QByteArray> QZSecurityTool::aes256Encrypt(const QByteArray &data,
                                                        const QString &key) {
    return runCipher(Direction::Encrypt, data, key);
}

std::optional<QByteArray> QZSecurityTool::aes256Decrypt(const QByteArray &data,
                                                        const QString &key) {
    return runCipher(Direction::Decrypt, data, key);
}

QString QZSecurityTool::aesEncode(const QString &text, const QString &key) {
    if (text.isEmpty())
        return {};
    const auto encrypted = aes256Encrypt(text.toUtf8(), key);
    if (!encrypted)
        return {};
    return QString::fromLatin1(encrypted->toBase64());
}

QString QZSecurityTool::aesDecode(const QString &text, const QString &key) {
    if (text.isEmpty())
        return {};
    // Base64 is plain ASCII. The test comes before toLatin1(), which cannot represent characters
    // above U+00FF.
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return {};
    // Without the abort option Qt skips invalid characters and decodes the rest.
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    const auto plain = aes256Decrypt(*decoded, key);
    if (!plain)
        return {};
    // Stateless makes a sequence cut off at the end an error instead of leaving it pending for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString result = utf8.decode(*plain);
    // The error is known only after the conversion to QString above has run the decoder.
    if (utf8.hasError())
        return {};
    // Null means failure to the caller, so an empty plain text must not be null.
    if (result.isNull())
        result = QStringLiteral("");
    return result;
}
