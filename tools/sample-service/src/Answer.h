#pragma once

#include <QByteArray>

namespace sample {

// The HTTP answer to one request, as it goes on the wire.
struct Answer {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    int delayMs = 0;             // answer after this long
    bool dropConnection = false; // close the connection without answering (clients may resend)
};

} // namespace sample
