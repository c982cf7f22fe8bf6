#pragma once

#include <QString>

// What the request kit needs of the signed-in session, which the app shell owns and installs at
// start-up. Without one installed, requests go out signed out and in Chinese.
class QZSessionBridge {
public:
    virtual ~QZSessionBridge() = default;
    virtual QString accessToken() const = 0;
    virtual qint64 languageFlag() const = 0; // 1 English, 0 Chinese

    static void install(QZSessionBridge *bridge);
    static QZSessionBridge *installed();
};
