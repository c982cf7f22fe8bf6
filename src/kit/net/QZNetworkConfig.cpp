/*
 * Creates the process-wide settings on first use; later callers share that object.
 */
#include "kit/net/QZNetworkConfig.h"

QZNetworkConfig &QZNetworkConfig::sharedConfig() {
    static QZNetworkConfig config;
    return config;
}
