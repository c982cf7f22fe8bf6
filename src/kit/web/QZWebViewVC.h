#pragma once

#include "kit/web/QZScriptMessageDelegate.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/web/WebView.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

namespace ui {
class Button;
}
class QZScriptMessageHandler;
class WebProgressBar;

// The in-app web page screen: an address (webUrl) or an HTML text in a web view that fills the
// screen, a thin progress bar, the page title as screen title, a failure view that reloads, and
// named script handlers for pages of the service's own host. Outside links (store, dialler,
// messages, mail) go to the platform's opener.
class QZWebViewVC : public ui::ViewController, public QZScriptMessageDelegate {
    Q_OBJECT
public:
    using ScriptHandle = std::function<void(const QString &name, const QVariant &body)>;

    explicit QZWebViewVC(QObject *parent = nullptr);
    ~QZWebViewVC() override;

    // Loaded when the view is built; setting it loads nothing.
    QString webUrl() const { return m_webUrl; }
    void setWebUrl(const QString &url) { m_webUrl = url; }
    // While true the page title becomes the screen title.
    bool dynamicTitle() const { return m_dynamicTitle; }
    void setDynamicTitle(bool dynamic) { m_dynamicTitle = dynamic; }

    // Stores the address; loads it and answers true only when it begins with "http".
    bool loadWebWithUrl(const QString &url);
    // A non-empty text is loaded with no base address (when the view is built, if it is not yet).
    void loadHTMLString(const QString &html);
    // Loads the address again, or reloads the page shown when it does not begin with "http".
    bool reloadWebWithUrl(const QString &url);
    // A name is registered once; an absent handle keeps the name without a handler.
    void addScriptMethod(const QString &name, ScriptHandle handle);
    QStringList listMethods() const { return m_listMethods; }

    ui::WebView *webView();
    WebProgressBar *vProgress();
    ui::Button *viewFail() const; // made on the first failure
    QZScriptMessageHandler *scriptMessage();

    void showFailView();
    void reloadAfterFail();

    void userContentController(const ui::ScriptMessage &message) override;

protected:
    void viewDidLoad() override;

private:
    void createUI();
    void registerScriptMethod(const QString &name);
    void progressChanged(double newValue, double oldValue);
    ui::WebView::NavigationPolicy decidePolicy(const ui::WebView::NavigationAction &action);

    QString m_webUrl;
    QString m_pendingHtml;
    bool m_dynamicTitle = true;
    QPointer<ui::WebView> m_webView;
    QPointer<WebProgressBar> m_vProgress;
    QPointer<ui::Button> m_viewFail;
    QPointer<QZScriptMessageHandler> m_scriptMessage;
    QStringList m_listMethods;
    QHash<QString, ScriptHandle> m_dictHandle;
    int m_progressGeneration = 0;
};
