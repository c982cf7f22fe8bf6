#pragma once

#include <QString>

// The password rule of registration and reset: 8 to 16 UTF-16 units, neither digits only nor
// ASCII letters only. The digits test comes before the length test.
class AccountPasswordRule {
public:
    static constexpr int kMinLength = 8;
    static constexpr int kMaxLength = 16;
    // The looked-up message of the first test the password fails, or a null text.
    static QString failure(const QString &password);
};
