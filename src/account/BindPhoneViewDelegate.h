#pragma once

#include <QString>

// Told of a confirmed phone binding form.
class BindPhoneViewDelegate {
public:
    virtual ~BindPhoneViewDelegate() = default;
    virtual void onBindEvent(const QString &phone, const QString &code) = 0;
};
