#pragma once

#include <QObject>
#include <QPointer>

namespace ui {
struct ScriptMessage;
}

// The forwarder the web view holds for each script handler name: it holds its delegate weakly,
// so the screen can go while the web view still lists its handlers.
class QZScriptMessageHandler : public QObject {
    Q_OBJECT
public:
    explicit QZScriptMessageHandler(QObject *parent = nullptr);
    ~QZScriptMessageHandler() override;

    // delegate must implement QZScriptMessageDelegate.
    void setDelegate(QObject *delegate) { m_delegate = delegate; }
    QObject *delegate() const { return m_delegate; }

    // Hands the message on; dropped once the delegate is gone.
    void didReceiveScriptMessage(const ui::ScriptMessage &message);

private:
    QPointer<QObject> m_delegate;
};
