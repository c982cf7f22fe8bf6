/*
 * Reads a multipart/form-data body by stepping from one boundary delimiter to the next, with the
 * boundary taken from the content type. Each chunk between two delimiters is cut at its first
 * blank line into headers and data, and parameter() picks the field and file names out of the
 * disposition header. A body that breaks off early still yields the parts that were followed by a
 * delimiter.
 */
#include "MultipartForm.h"

namespace sample {

namespace {

// The items of a header value split at the semicolons outside quotes.
QList<QByteArray> items(const QByteArray &header) {
    QList<QByteArray> found{QByteArray()};
    bool quoted = false;
    for (const char c : header) {
        if (c == '"')
            quoted = !quoted;
        if (c == ';' && !quoted)
            found.append(QByteArray());
        else
            found.last().append(c);
    }
    return found;
}

// The value of `name="..."` (or unquoted) in a header line; null when absent.
QByteArray parameter(const QByteArray &header, const QByteArray &name) {
    for (QByteArray item : items(header)) {
        item = item.trimmed();
        // With '=' in the match, a search for filename does not accept filename*=.
        if (!item.startsWith(name + '='))
            continue;
        QByteArray value = item.mid(name.size() + 1);
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        // Present but empty stays non-null, which keeps it apart from an absent parameter.
        return value.isNull() ? QByteArray("") : value;
    }
    return {};
}

} // namespace

QList<FormPart> parseMultipart(const QByteArray &contentType, const QByteArray &body) {
    QList<FormPart> parts;
    if (!contentType.toLower().startsWith("multipart/form-data"))
        return parts;
    // Takes the header as received, not the lower-cased copy, because boundaries are
    // case-sensitive.
    const QByteArray boundary = parameter(contentType, "boundary");
    if (boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary;

    qsizetype at = body.indexOf(delimiter);
    while (at >= 0) {
        qsizetype start = at + delimiter.size();
        if (body.mid(start, 2) == "--")
            break; // the closing delimiter
        if (body.mid(start, 2) == "\r\n")
            start += 2;
        // The CRLF before a delimiter belongs to the delimiter, so it stays out of the part's
        // data.
        const qsizetype next = body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        const QByteArray chunk = body.mid(start, next - start);
        const qsizetype split = chunk.indexOf("\r\n\r\n");
        if (split >= 0) {
            FormPart part;
            for (const QByteArray &line : chunk.left(split).split('\n')) {
                const QByteArray header = line.trimmed();
                const QByteArray lower = header.toLower();
                if (lower.startsWith("content-disposition:")) {
                    part.name = parameter(header, "name");
                    part.fileName = parameter(header, "filename");
                } else if (lower.startsWith("content-type:")) {
                    part.contentType = header.mid(qsizetype(sizeof("content-type:") - 1)).trimmed();
                }
            }
            part.data = chunk.mid(split + 4);
            parts.append(part);
        }
        // Steps over that CRLF, leaving at on the dashes of the delimiter, as on the first pass.
        at = next + 2;
    }
    return parts;
}

} // namespace sample
