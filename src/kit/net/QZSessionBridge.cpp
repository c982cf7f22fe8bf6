/*
 * Keeps the installed bridge as a borrowed pointer, null until install; its owner must keep it
 * alive.
 */
#include "kit/net/QZSessionBridge.h"

namespace {
QZSessionBridge *g_bridge = nullptr;
}

void QZSessionBridge::install(QZSessionBridge *bridge) {
    g_bridge = bridge;
}

QZSessionBridge *QZSessionBridge::installed() {
    return g_bridge;
}
