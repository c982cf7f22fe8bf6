// Arbitrary bytes as a multipart upload to the sample service: the first line is the content
// type, the rest the body. Parsing must not crash and every part's data lies inside the body.
#include "FuzzTarget.h"

#include "MultipartForm.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = input.indexOf('\n');
    const QByteArray contentType = newline < 0 ? input : input.left(newline);
    const QByteArray body = newline < 0 ? QByteArray() : input.mid(newline + 1);
    const QList<sample::FormPart> parts = sample::parseMultipart(contentType, body);
    FUZZ_CHECK(parts.size() <= body.size());
    for (const sample::FormPart &part : parts)
        FUZZ_CHECK(part.data.isEmpty() || body.contains(part.data));
    return 0;
}
