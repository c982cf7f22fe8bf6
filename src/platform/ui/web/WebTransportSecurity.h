#pragma once

#include <QUrl>

namespace ui {

// What web pages may load, as the phone's transport security rules it: nothing in clear text
// (http, ws), neither a page nor anything a page loads; a development build allows clear text
// to loopback hosts (the sample service). A refused page fails to load.
class WebTransportSecurity {
public:
    static bool allowsLoad(const QUrl &url);
    // Clear text to loopback hosts; the build's development flag until set.
    static bool allowsLocalCleartext();
    static void setAllowsLocalCleartext(bool allowed);
};

} // namespace ui
