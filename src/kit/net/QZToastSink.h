#pragma once

#include <QString>

class QWidget;

// Where the request kit shows its toasts; the UI kit installs the HUD.
class QZToastSink {
public:
    virtual ~QZToastSink();
    virtual void showToast(QWidget *view, const QString &text) = 0;

    static void install(QZToastSink *sink);
    static QZToastSink *installed();
};
