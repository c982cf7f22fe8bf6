/*
 * Passes script messages on to a delegate it does not own.
 */
#include "kit/web/QZScriptMessageHandler.h"

#include "kit/web/KitWebLog.h"
#include "kit/web/QZScriptMessageDelegate.h"

QZScriptMessageHandler::QZScriptMessageHandler(QObject *parent)
    : QObject(parent) {}

QZScriptMessageHandler::~QZScriptMessageHandler() {
    qCDebug(lcKitWeb, "%s", "-[QZScriptMessageHandler dealloc]");
}

void QZScriptMessageHandler::didReceiveScriptMessage(const ui::ScriptMessage &message) {
    // The cast gives null both for a destroyed delegate and for one without the interface.
    if (auto *delegate = dynamic_cast<QZScriptMessageDelegate *>(m_delegate.data()))
        delegate->userContentController(message);
}
