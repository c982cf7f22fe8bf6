/*
 * Builds the web view on first use and turns its signals into what the screen shows: progress into
 * the bar, the page title into the navigation title, a load that brought no page into a retry
 * button over the whole view. Addresses, texts and script names given before the view exists wait
 * in members until viewDidLoad. Script messages come back through one forwarder to
 * userContentController, which checks the sending frame and picks the handler by name. Navigations
 * pass decidePolicy, which lets them go on or hands the address to the platform's opener.
 */
#include "kit/web/QZWebViewVC.h"

#include "BuildSettings.h"
#include "kit/net/QZNetworkConfig.h"
#include "kit/net/QZToastSink.h"
#include "kit/ui/Theme.h"
#include "kit/web/KitWebLog.h"
#include "kit/web/QZScriptMessageHandler.h"
#include "kit/web/WebProgressBar.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/core/Animator.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/View.h"

namespace {

const QColor kPageBackgroundColor = QColor::fromRgbF(0.9, 0.9, 0.9);
constexpr int kWebViewTopInset = 1;
constexpr int kProgressHeight = 4;
const QColor kProgressTint(25, 149, 251);
constexpr double kFadedAlpha = 0.5;
constexpr int kFadeMs = 500;
constexpr qreal kFailFontSize = 15;
const QColor kFailTitleColor = QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3);
const QColor kFailTitleHighlightedColor = QColor::fromRgbF(0.8, 0.8, 0.8);
const QString kFailTitle = QStringLiteral("加载失败\n点击屏幕重试");
const QString kCannotOpenKey = QStringLiteral("无法打开该链接");

QString localized(const QString &key) {
    const QString text = platform::Bundle::localizedString(
        key, QStringLiteral("Language"),
        platform::UserDefaults::value(QStringLiteral("appLanguage")).toString());
    return text.isNull() ? key : text;
}

// The dialler, messages and mail in their two-slash forms ("tel://10086") and the store's pages
// open outside the app; "tel:10086" and the like stay with the web view.
bool leavesTheApp(const QUrl &url) {
    static const QStringList kPrefixes{QStringLiteral("tel://"), QStringLiteral("sms://"),
                                       QStringLiteral("mailto://")};
    const QString address = url.toString(QUrl::FullyEncoded);
    for (const QString &prefix : kPrefixes) {
        if (address.startsWith(prefix))
            return true;
    }
    // Scheme and host must both equal the store's, whatever the path; the empty-host test keeps an
    // address without a host from matching a store address that has none either.
    const QUrl store(QString::fromUtf8(build::kAppStoreWebUrl));
    return url.scheme() == store.scheme() && !url.host().isEmpty() && url.host() == store.host();
}

// Pages of the service's own host; HTML texts and other sites are not.
bool isServicePage(const QUrl &url) {
    // A base address without a host makes no page count as the service's. The whole host must
    // match, so a subdomain is another site; http and https count alike.
    const QUrl service(QZNetworkConfig::sharedConfig().baseUrl);
    const bool web = url.scheme() == u"http" || url.scheme() == u"https";
    return web && !service.host().isEmpty() &&
           url.host().compare(service.host(), Qt::CaseInsensitive) == 0;
}

} // namespace

QZWebViewVC::QZWebViewVC(QObject *parent)
    : ui::ViewController(parent) {}

QZWebViewVC::~QZWebViewVC() {
    if (m_webView) {
        for (const QString &name : std::as_const(m_listMethods))
            m_webView->removeScriptMessageHandler(name);
    }
}

void QZWebViewVC::viewDidLoad() {
    // Handlers are registered here, before anything loads, so the first page already finds them.
    // When both a text and an address wait, the address is loaded second.
    createUI();
    if (!m_pendingHtml.isEmpty())
        webView()->loadHTMLString(std::exchange(m_pendingHtml, {}));
    if (!m_webUrl.isEmpty())
        loadWebWithUrl(m_webUrl);
}

void QZWebViewVC::createUI() {
    ui::View *root = view();
    root->setBackgroundColor(Theme::formGround());
    ui::WebView *web = webView();
    root->addSubview(web);
    web->setPageBackgroundColor(kPageBackgroundColor);
    ui::AnchorLayout::make(web, [root](ui::ConstraintMaker &make) {
        make.left().right().bottom().equalTo(root);
        make.top().equalTo(root).offset(kWebViewTopInset);
    });
    for (const QString &name : std::as_const(m_listMethods))
        registerScriptMethod(name);
}

ui::WebView *QZWebViewVC::webView() {
    // view() may build the view and so run viewDidLoad, which comes back here and makes the web
    // view. The test must therefore follow this call, or the outer call would make a second one.
    ui::View *root = view();
    if (m_webView)
        return m_webView;
    m_webView = new ui::WebView(root);
    m_webView->setObjectName(QStringLiteral("webView"));
    m_webView->setNavigationDecider(
        [this](const ui::WebView::NavigationAction &action) { return decidePolicy(action); });
    connect(m_webView, &ui::WebView::estimatedProgressChanged, this, &QZWebViewVC::progressChanged);
    connect(m_webView, &ui::WebView::titleChanged, this, [this](const QString &title) {
        if (m_dynamicTitle)
            navigationItem()->setTitle(title);
    });
    connect(m_webView, &ui::WebView::loadFailed, this, [this](const QString &error) {
        // A page that began to arrive stays as it is; only one that never came is covered.
        if (m_webView->pageArrived()) {
            qCDebug(lcKitWeb) << "webView:didFailNavigation:withError:" << error;
            return;
        }
        qCDebug(lcKitWeb) << "webView:didFailProvisionalNavigation:withError:" << error;
        showFailView();
    });
    return m_webView;
}

WebProgressBar *QZWebViewVC::vProgress() {
    if (!m_vProgress) {
        ui::View *root = view();
        m_vProgress = new WebProgressBar(root);
        m_vProgress->setObjectName(QStringLiteral("vProgress"));
        m_vProgress->setFrame(QRect(0, 0, root->width(), kProgressHeight));
        m_vProgress->setProgressTintColor(kProgressTint);
        m_vProgress->setTrackTintColor(Qt::transparent);
        root->addSubview(m_vProgress);
        m_vProgress->raise();
    }
    return m_vProgress;
}

QZScriptMessageHandler *QZWebViewVC::scriptMessage() {
    if (!m_scriptMessage) {
        // A child of the web view, so it goes with it; the guarded member then turns null and the
        // next call makes another.
        m_scriptMessage = new QZScriptMessageHandler(webView());
        m_scriptMessage->setDelegate(this);
    }
    return m_scriptMessage;
}

bool QZWebViewVC::loadWebWithUrl(const QString &url) {
    m_webUrl = url;
    if (!url.startsWith(QLatin1String("http")))
        return false;
    webView()->load(QUrl(url));
    return true;
}

void QZWebViewVC::loadHTMLString(const QString &html) {
    if (html.isEmpty())
        return;
    if (!isViewLoaded()) {
        m_pendingHtml = html;
        return;
    }
    webView()->loadHTMLString(html);
}

// A reload right behind a new load would only restart it, so it is asked only without one.
bool QZWebViewVC::reloadWebWithUrl(const QString &url) {
    const bool loaded = loadWebWithUrl(url);
    if (!loaded)
        webView()->reload();
    return loaded;
}

void QZWebViewVC::addScriptMethod(const QString &name, ScriptHandle handle) {
    if (name.isEmpty())
        return;
    if (m_listMethods.contains(name)) {
        qCWarning(lcKitWeb) << "script method registered twice:" << name;
        return;
    }
    m_listMethods.append(name);
    // A name without a handle is still registered with the web view, so a page can post to it;
    // userContentController finds no entry and drops the message.
    if (handle)
        m_dictHandle.insert(name, std::move(handle));
    // Registering earlier would build the view through webView(), whose createUI registers the
    // listed names, this one included, and then register it a second time.
    if (isViewLoaded())
        registerScriptMethod(name);
}

void QZWebViewVC::registerScriptMethod(const QString &name) {
    // The web view keeps the closure, so it captures a guarded pointer rather than the bare
    // forwarder. One forwarder serves all names; the message carries the name.
    QPointer<QZScriptMessageHandler> forwarder = scriptMessage();
    webView()->addScriptMessageHandler(name, [forwarder](const ui::ScriptMessage &message) {
        if (forwarder)
            forwarder->didReceiveScriptMessage(message);
    });
}

void QZWebViewVC::userContentController(const ui::ScriptMessage &message) {
    if (!isServicePage(message.frameUrl)) {
        qCWarning(lcKitWeb) << "script message" << message.name << "refused from"
                            << message.frameUrl.host();
        return;
    }
    const auto handle = m_dictHandle.constFind(message.name);
    if (handle == m_dictHandle.constEnd())
        return;
    // A copy is called because the handler may call addScriptMethod, which changes the hash and
    // would leave the iterator invalid during the call.
    auto call = *handle;
    call(message.name, message.body);
}

void QZWebViewVC::progressChanged(double newValue, double oldValue) {
    WebProgressBar *bar = vProgress();
    bar->setProgress(newValue);
    // A value that does not rise, such as 1.0 to 0.1 when another load begins, moves only the
    // fill; showing the bar waits for the next rise.
    if (newValue <= oldValue)
        return;
    // Each rise takes a new number, and the end of a fade hides the bar only if its number is
    // still current: a fade started as 7 hides nothing once a new load's rise has made it 8.
    const int generation = ++m_progressGeneration;
    if (newValue < 1.0) {
        bar->setAlpha(1.0);
        bar->show();
        return;
    }
    QPointer<WebProgressBar> guarded(bar);
    // A load that starts during the fade keeps its bar.
    ui::Animator::run(
        bar, kFadeMs, [guarded](qreal t) { guarded->setAlpha(1.0 - (1.0 - kFadedAlpha) * t); },
        [this, guarded, generation] {
            if (generation == m_progressGeneration)
                guarded->hide();
        });
}

// Only a link the user followed in the page itself leaves the app, never a frame's or a
// redirect's address.
ui::WebView::NavigationPolicy
QZWebViewVC::decidePolicy(const ui::WebView::NavigationAction &action) {
    if (!action.isMainFrame || !action.linkClicked || !leavesTheApp(action.url))
        return ui::WebView::NavigationPolicy::Allow;
    // The page stays either way: an address nothing could open is never followed in the page.
    QPointer<QZWebViewVC> self(this);
    // Runs at once when the opener refuses, or later when it reports failure, by which time the
    // screen may be gone; hence the guarded pointer.
    const auto cannotOpen = [self] {
        QZToastSink *sink = QZToastSink::installed();
        if (self && sink)
            sink->showToast(self->view(), localized(kCannotOpenKey));
    };
    if (!platform::UrlOpener::openUrl(action.url, [cannotOpen](bool opened) {
            if (!opened)
                cannotOpen();
        }))
        cannotOpen();
    return ui::WebView::NavigationPolicy::Cancel;
}

ui::Button *QZWebViewVC::viewFail() const {
    return m_viewFail;
}

void QZWebViewVC::showFailView() {
    if (!m_viewFail) {
        ui::View *root = view();
        m_viewFail = new ui::Button(root);
        m_viewFail->setObjectName(QStringLiteral("viewFail"));
        m_viewFail->setFrame(root->bounds());
        m_viewFail->setTitleFont(ui::Font::system(kFailFontSize));
        m_viewFail->setTitleColor(kFailTitleColor, ui::Button::Normal);
        m_viewFail->setTitleColor(kFailTitleHighlightedColor, ui::Button::Highlighted);
        m_viewFail->setTitle(kFailTitle);
        connect(m_viewFail, &ui::Button::clicked, this, &QZWebViewVC::reloadAfterFail);
        root->addSubview(m_viewFail);
    }
    m_viewFail->show();
    m_viewFail->raise();
}

void QZWebViewVC::reloadAfterFail() {
    if (m_viewFail)
        m_viewFail->hide();
    // For an HTML text with no address m_webUrl is empty, so this comes down to reloading the web
    // view. Another failure brings the button back through loadFailed.
    reloadWebWithUrl(m_webUrl);
}
