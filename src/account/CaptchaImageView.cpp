/*
 * Checks the address, then loads the picture while the old one stays in view; m_pending and
 * m_shown hold the newest request until its picture arrives. A further accepted request replaces
 * both, so only the latest callback can run.
 */
#include "account/CaptchaImageView.h"

#include "account/AccountLog.h"
#include "kit/net/QZNetworkConfig.h"

CaptchaImageView::CaptchaImageView(QWidget *parent)
    : ui::ImageView(parent) {
    setContentMode(ContentMode::ScaleAspectFit);
    connect(this, &ui::ImageView::imageLoaded, this, [this] {
        if (imageUrl() != m_pending || !m_shown)
            return;
        // Emptied before the call, so the callback runs once and may itself ask for another
        // picture.
        auto shown = std::move(m_shown);
        m_shown = {};
        shown();
    });
}

bool CaptchaImageView::isAllowedAddress(const QUrl &url, const QUrl &serviceBase) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return !url.host().isEmpty();
    // A missing port counts as 80 on both sides, so an address without one matches a base that
    // names 80.
    if (scheme == u"http")
        return !url.host().isEmpty() && serviceBase.scheme().toLower() == u"http" &&
               url.host().compare(serviceBase.host(), Qt::CaseInsensitive) == 0 &&
               url.port(80) == serviceBase.port(80);
    if (scheme == u"data")
        return url.path().startsWith(QLatin1String("image/"), Qt::CaseInsensitive);
    return false;
}

void CaptchaImageView::showCaptcha(const QString &address, std::function<void()> shown) {
    const QUrl url(address);
    if (!isAllowedAddress(url, QUrl(QZNetworkConfig::sharedConfig().baseUrl))) {
        qCWarning(lcAccount) << "captcha picture refused: not an image address this app loads";
        return;
    }
    m_pending = url;
    m_shown = std::move(shown);
    // The current picture stands in until the new one arrives.
    setImageUrl(url, image());
}
