/*
 * Holds the one installed toast target, without owning it.
 */
#include "kit/net/QZToastSink.h"

namespace {
QZToastSink *g_sink = nullptr;
}

QZToastSink::~QZToastSink() {
    // A sink destroyed after its replacement must not uninstall the new one.
    if (g_sink == this)
        g_sink = nullptr;
}

void QZToastSink::install(QZToastSink *sink) {
    g_sink = sink;
}

QZToastSink *QZToastSink::installed() {
    return g_sink;
}
