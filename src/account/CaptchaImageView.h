#pragma once

#include "platform/ui/images/ImageView.h"

#include <functional>

// The picture of an image captcha, loaded as an image only: from an https address, an http
// address on the service's own host, or a data: URI of an image. Until a new picture is on
// screen the previous one stays, so the captcha that goes with it stays usable.
class CaptchaImageView : public ui::ImageView {
    Q_OBJECT
public:
    explicit CaptchaImageView(QWidget *parent = nullptr);

    // Loads the picture at `address`; `shown` runs once it is on screen. An address of another
    // kind, or a picture that does not load, leaves everything as it was.
    void showCaptcha(const QString &address, std::function<void()> shown);

    // Whether `url` may be loaded, given the service's base address.
    static bool isAllowedAddress(const QUrl &url, const QUrl &serviceBase);

private:
    QUrl m_pending;
    std::function<void()> m_shown;
};
