#pragma once

#include "platform/model/RecordMapper.h"

#include <QByteArray>

namespace model {

// The x-www-form-urlencoded body of form pairs: UTF-8, percent-encoded except ASCII letters,
// digits and "-._~/?", pairs joined with "&".
class FormEncoder {
public:
    static QByteArray encode(const FormPairs &pairs);
    static QByteArray encodeComponent(const QString &text);
};

} // namespace model
