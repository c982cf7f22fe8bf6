#pragma once

#include <QColor>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QWidget;

// The seam between ui::WebView and the browser engine, which lives in a module of its own
// (libbrevan_web_engine.so) opened with the first web view: the app starts without loading it.
// Header-only on both sides: the module needs no symbol of the program that opens it.
namespace ui::webengine {

enum class LoadStatus { Started, Succeeded, Stopped, Failed };

// Has `filter` see the events of `target` and of the widgets inside it; the filter passes each
// child added later (a QEvent::ChildAdded) here too, as the engine makes its render widget late.
inline void filterWidgetTree(QObject *target, QObject *filter) {
    target->installEventFilter(filter);
    const auto children = target->children();
    for (QObject *child : children) {
        if (child->isWidgetType())
            filterWidgetTree(child, filter);
    }
}

// What the page tells its view. Each is optional; all run on the main thread.
struct PageEvents {
    // Answers whether the engine may follow the address. linkClicked: the engine reports a
    // followed link (a tap on one, or a page script once its page loaded); addresses of other
    // schemes than the web's come only from a user's gesture.
    std::function<bool(const QUrl &url, bool isMainFrame, bool linkClicked)> decide;
    // Answers whether the page may load the address at all (itself, a frame, anything it
    // fetches); a refused page fails to load.
    std::function<bool(const QUrl &url)> allowsRequest;
    // Answers true when the line was the view's own and must not be logged.
    std::function<bool(const QString &message)> console;
    std::function<void(LoadStatus status, const QUrl &url, int errorCode,
                       const QString &errorString)>
        loading;
    std::function<void(int percent)> progress;
    std::function<void()> titleChanged;
    std::function<void(const QUrl &url)> urlChanged;
    std::function<void(const QSizeF &size)> contentsSizeChanged;
};

// One page with its widget. Deleting it deletes the widget.
class Page {
public:
    virtual ~Page() = default;
    virtual QWidget *widget() const = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void setHtml(const QString &html) = 0; // no base address
    virtual void reload() = 0;
    virtual void stop() = 0;
    virtual QUrl url() const = 0;
    // Replaces the scripts of the given names run at document creation in the main frame,
    // in the page's own world or in one page scripts cannot reach.
    virtual void setDocumentScript(const QString &name, const QString &source, bool isolated) = 0;
    // Without `done` the result is dropped; `done` never runs after the page is gone.
    virtual void runJavaScript(const QString &script, bool isolated,
                               std::function<void(const QVariant &)> done) = 0;
    virtual void setBackgroundColor(const QColor &color) = 0;
    virtual void setJavaScriptEnabled(bool enabled) = 0;
    virtual bool isJavaScriptEnabled() const = 0;
    virtual qreal zoomFactor() const = 0;
    virtual void setZoomFactor(qreal factor) = 0;
    // Off: pinches, ctrl+wheel and touches of more than one finger never reach the page.
    virtual void setUserZoomEnabled(bool enabled) = 0;
};

struct Settings {
    bool offTheRecord = false; // cookies and cache in memory only
    QString storagePath;       // persistent data (cookies)
    QString cachePath;
};

// The module's one object, answered by its exported entry.
class Engine {
public:
    virtual ~Engine() = default;
    virtual Page *createPage(QWidget *parent, PageEvents events) = 0;
    virtual void clearWebsiteData() = 0;
};

// Exported by the module: starts the engine with the settings (once) and answers it.
using EntryFunction = Engine *(*)(const Settings &settings);
inline constexpr char kEntryName[] = "brevan_web_engine_start";

} // namespace ui::webengine
