/*
 * Answers the default host and timeout from the shared configuration, read anew each time.
 */
#include "kit/net/QZBaseRequest.h"

#include "kit/net/QZNetworkConfig.h"

QString QZBaseRequest::requestServerHost() {
    return QZNetworkConfig::sharedConfig().baseUrl;
}

double QZBaseRequest::timeoutInterval() {
    return QZNetworkConfig::sharedConfig().timeoutSeconds;
}
