/*
 * Reads the token and language flag from the installed session bridge; without a bridge they fall
 * back to a null string and 0.
 */
#include "kit/net/BaseParam.h"

#include "kit/net/QZSessionBridge.h"

QString BaseParam::currentToken() {
    const QZSessionBridge *bridge = QZSessionBridge::installed();
    if (!bridge)
        return {};
    const QString token = bridge->accessToken();
    return token.isEmpty() ? QString() : token; // a signed-out user sends no token at all
}

qint64 BaseParam::currentLanguageFlag() {
    const QZSessionBridge *bridge = QZSessionBridge::installed();
    return bridge ? bridge->languageFlag() : 0;
}
