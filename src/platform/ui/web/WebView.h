#pragma once

#include "platform/ui/views/View.h"
#include "platform/ui/web/WebPageBackend.h"

#include <QHash>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>

namespace ui {

// What a page script posted with window.webkit.messageHandlers.<name>.postMessage(body).
struct ScriptMessage {
    QString name;
    QVariant body; // text, number, list or map, as the page posted it
    QUrl frameUrl; // the document that posted it (always the main frame)
};

// A web page on Qt WebEngine, filling the view. The first web view starts the engine.
class WebView : public View {
    Q_OBJECT
public:
    enum class NavigationPolicy { Allow, Cancel };
    struct NavigationAction {
        QUrl url;
        bool isMainFrame = true;
        // A followed link: a tap on one, or a script of the page once the page has loaded.
        bool linkClicked = false;
    };
    using NavigationDecider = std::function<NavigationPolicy(const NavigationAction &action)>;
    using ScriptMessageHandler = std::function<void(const ScriptMessage &message)>;

    explicit WebView(QWidget *parent = nullptr);
    ~WebView() override;

    void load(const QUrl &url);
    // The page has no base address; the engine takes up to about 2 MB of text this way.
    void loadHTMLString(const QString &html);
    void reload();
    void stopLoading();

    QUrl url() const;
    // The document's own title: empty when it has none.
    QString title() const { return m_title; }
    // 0..1 while a page loads, 1 once it stopped.
    double estimatedProgress() const { return m_progress; }
    bool isLoading() const { return m_loading; }
    // Whether the current load's page began to arrive: its main frame made a document. A failure
    // before that means the page could not be loaded at all.
    bool pageArrived() const { return m_pageArrived; }
    // The height of the page's content in points (at least the view's height).
    int contentHeight() const { return m_contentHeight; }
    // Without a height constraint the view takes the content height.
    QSize intrinsicContentSize() const override;

    // Asked for every navigation (links, redirects, frames); none means allow. Addresses of
    // other schemes than the web's (tel:, mailto:, ...) are offered only when the user's gesture
    // followed a link of the main frame to them, and are never followed.
    // Pages and what they load in clear text are refused as WebTransportSecurity rules.
    void setNavigationDecider(NavigationDecider decider);

    // Names become window.webkit.messageHandlers.<name> in the main frame of every page from
    // now on (the page shown included). False when the name is empty or already taken.
    bool addScriptMessageHandler(const QString &name, ScriptMessageHandler handler);
    void removeScriptMessageHandler(const QString &name);
    QStringList scriptMessageHandlerNames() const { return m_handlerNames; }
    // Until a page has loaded the script is dropped and done gets no value.
    void runJavaScript(const QString &script, std::function<void(const QVariant &)> done = {});

    void setPageBackgroundColor(const QColor &color);
    // Page scripts (on by default); off, the view's own bridge and title queries still run.
    void setJavaScriptEnabled(bool enabled);
    bool isJavaScriptEnabled() const;
    // The engine's own widget (it makes its render surface inside late), or null without an
    // engine.
    QWidget *contentView() const;
    qreal zoomFactor() const;

    // Pinches, ctrl+wheel and two-finger touches zoom the page (on by default).
    void setUserZoomEnabled(bool enabled);
    bool isUserZoomEnabled() const { return m_userZoom; }
    // On, a page wider than the view is scaled down until its width fits (never below a
    // quarter); one laid out to the view's width stays at 1. Off by default.
    void setScalesPageToFit(bool scales);
    bool scalesPageToFit() const { return m_scalesToFit; }

Q_SIGNALS:
    void loadStarted();
    void loadFinished();
    // A main-frame load that did not complete (see pageArrived); a cancelled navigation is no
    // failure.
    void loadFailed(const QString &errorString, int errorCode);
    void estimatedProgressChanged(double newValue, double oldValue);
    void titleChanged(const QString &title);
    void urlChanged(const QUrl &url);
    void contentHeightChanged(int height);

protected:
    void layoutSubviews() override;

private:
    NavigationPolicy decide(const NavigationAction &action) const;
    void receiveConsoleMessage(const QString &message);
    void installBridgeScripts();
    void setProgress(double progress);
    void refreshTitle();
    void fitPage();

    NavigationDecider m_decider;
    QStringList m_handlerNames;
    QHash<QString, ScriptMessageHandler> m_handlers;
    QByteArray m_bridgeToken;
    QString m_title;
    double m_progress = 0;
    bool m_loading = false;
    bool m_hasDocument = false;
    bool m_pageArrived = false;
    int m_contentHeight = 0;
    bool m_userZoom = true;
    bool m_scalesToFit = false;
    qreal m_contentWidth = 0; // as last reported, in points of the view
    // Last: it goes first, before the state its events touch.
    std::unique_ptr<webengine::Page> m_page;
};

} // namespace ui
