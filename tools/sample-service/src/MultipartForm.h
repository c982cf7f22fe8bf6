#pragma once

#include <QByteArray>
#include <QList>

namespace sample {

// One part of a multipart/form-data body.
struct FormPart {
    QByteArray name;
    QByteArray fileName; // empty: a plain field
    QByteArray contentType;
    QByteArray data;
};

// A plain multipart/form-data reader: the parts in body order; empty for any other content type
// or a body without the boundary.
QList<FormPart> parseMultipart(const QByteArray &contentType, const QByteArray &body);

} // namespace sample
