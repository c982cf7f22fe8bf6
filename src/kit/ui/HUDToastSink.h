#pragma once

#include "kit/net/QZToastSink.h"

// Shows the request kit's toasts through the HUD.
class HUDToastSink : public QZToastSink {
public:
    void showToast(QWidget *view, const QString &text) override;
};
