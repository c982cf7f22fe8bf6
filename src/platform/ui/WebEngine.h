#pragma once

class QWebEngineProfile;

namespace ui {

// The browser engine behind every ui::WebView. It starts with the first web view, never at
// start-up; its profile keeps cookies and cache under the app's data folder.
class WebEngine {
public:
    // Starts the engine on first use and answers the shared profile.
    static QWebEngineProfile *profile();
    static bool isStarted();
    // Before the engine starts: keep cookies and cache in memory only (tests leave no files).
    static void setOffTheRecord(bool offTheRecord);
    // Removes the cache and the cookies. Before the engine runs this removes their files, so
    // clearing never starts the engine.
    static void clearWebsiteDataStore();
};

} // namespace ui
