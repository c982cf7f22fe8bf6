#include "home/HomeCarWebViewController.h"

#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/web/WebView.h"

#include <QUrl>

void HomeCarWebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    m_webView = new ui::WebView(view());
    m_webView->setObjectName(QStringLiteral("homeCarWebView"));
    ui::AnchorLayout::make(m_webView, [&](ui::ConstraintMaker &m) { m.edges().equalTo(view()); });
    loadUrl();
}

void HomeCarWebViewController::setBannerDM(const InformCategoryDM &bannerDM) {
    m_bannerDM = bannerDM;
    if (m_webView)
        loadUrl();
}

// Only web addresses are loaded: the address comes from the service's content, and a local
// file or other scheme has no business in this page.
void HomeCarWebViewController::loadUrl() {
    const QUrl url(m_bannerDM.url.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return;
    m_webView->load(url);
}
