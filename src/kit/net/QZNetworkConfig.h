#pragma once

#include <QString>

// The shared network settings of the process.
struct QZNetworkConfig {
    QString baseUrl;              // the service's root (scheme and host)
    double timeoutSeconds = 10.0; // time-out of every request
    bool debugMode = false;       // logs parameters and replies (credentials left out)

    static QZNetworkConfig &sharedConfig();
};
