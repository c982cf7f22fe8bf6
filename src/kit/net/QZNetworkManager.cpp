/*
 * Creates one empty object on first use and returns that same object afterwards.
 */
#include "kit/net/QZNetworkManager.h"

QZNetworkManager &QZNetworkManager::shared() {
    static QZNetworkManager manager;
    return manager;
}
