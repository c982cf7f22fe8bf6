#pragma once

#include "kit/net/QZToastSink.h"

#include <QStringList>

namespace testsupport {

// Records the request kit's toasts while it lives; the sink before it comes back after.
class ToastRecorder : public QZToastSink {
public:
    ToastRecorder()
        : m_previous(QZToastSink::installed()) {
        QZToastSink::install(this);
    }
    ~ToastRecorder() override { QZToastSink::install(m_previous); }
    void showToast(QWidget *, const QString &text) override { texts << text; }

    QStringList texts;

private:
    QZToastSink *m_previous;
};

} // namespace testsupport
