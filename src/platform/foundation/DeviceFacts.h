#pragma once

#include <QString>

namespace platform {

// Facts about the machine the app runs on.
class DeviceFacts {
public:
    static QString machine();       // the machine field of uname ("x86_64", "aarch64", ...)
    static QString systemVersion(); // the operating system's version text
    // This machine's identifier for this app's maker: an upper-case UUID text, stable per machine.
    static QString vendorIdentifier();
};

} // namespace platform
