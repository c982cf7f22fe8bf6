/*
 * Builds a form body from name and value pairs.
 */
#include "platform/model/FormEncoder.h"

namespace model {

QByteArray FormEncoder::encodeComponent(const QString &text) {
    // Encodes UTF-8 bytes: a space becomes %20, not a plus, and "/" and "?" stay.
    return text.toUtf8().toPercentEncoding(QByteArrayLiteral("/?"));
}

QByteArray FormEncoder::encode(const FormPairs &pairs) {
    QByteArray body;
    for (const auto &[name, value] : pairs) {
        if (!body.isEmpty())
            body += '&';
        body += encodeComponent(name);
        body += '=';
        body += encodeComponent(value);
    }
    return body;
}

} // namespace model
