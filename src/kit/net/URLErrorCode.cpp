/*
 * Maps transport error codes to fixed user texts; codes without a case, including a reply in the
 * wrong format, get the general network text.
 */
#include "kit/net/URLErrorCode.h"

QString URLErrorCode::urlErrorDescribe(const QZError &error) {
    switch (error.code) {
    case QZError::BadServerResponse:
        return QStringLiteral("服务器出错，请稍后重试");
    case -1010:
    case QZError::CannotConnectToHost:
        return QStringLiteral("无法连接服务器");
    case QZError::TimedOut:
        return QStringLiteral("连接服务器超时，请稍后重试");
    default:
        return QStringLiteral("网络不给力，请稍后重试");
    }
}
