/*
 * Reads the form fields of a call; number() goes through field(), so an absent, empty or malformed
 * value ends in the fallback.
 */
#include "Call.h"

namespace sample {

QString Call::field(const QString &name) const {
    const QStringList values = form.value(name);
    return values.isEmpty() ? QString() : values.first();
}

qint64 Call::number(const QString &name, qint64 fallback) const {
    bool ok = false;
    const qint64 value = field(name).toLongLong(&ok);
    return ok ? value : fallback;
}

} // namespace sample
