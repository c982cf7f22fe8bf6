#pragma once

#include "platform/ui/web/WebPageBackend.h"

class QWidget;

namespace ui {

// The browser engine behind every ui::WebView. Its module is opened and the engine started with
// the first web view, or in the app once its first screen is filled; never at start-up. Its
// profile keeps cookies and cache under the app's data folder.
class WebEngine {
public:
    // Before the application is made. The engine needs the application's shared GL context, yet
    // a context made at start loads the GL driver for every launch: the platforms' GL
    // integrations are turned off (unless the environment names one), so the context is never
    // made and no GL library is loaded; the engine then draws its pages in software.
    static void prepareApplication();
    static bool isStarted();
    // Before the engine starts: keep cookies and cache in memory only (tests leave no files).
    static void setOffTheRecord(bool offTheRecord);
    // Before the engine starts: never start it, web views stay blank (where the engine cannot
    // run, as under the address sanitizer).
    static void setDisabled(bool disabled);
    // Removes every kind of website data (cookies, storage, IndexedDB, caches, ...). Before the
    // engine runs this removes their files, so clearing never starts the engine; while it runs,
    // new pages see none of it at once and its files go before the next start.
    static void clearWebsiteDataStore();
    // Before the engine starts: startAheadWhenIdle() may start it (the app, not its tests).
    static void setStartsAhead(bool startsAhead);
    // Once the first screen is filled: opens the module and starts the engine on a quiet turn
    // later, so that the first web page need not. Makes no page.
    static void startAheadWhenIdle();
    // Starts the engine on first use; null (and logged) when its module cannot be opened.
    static webengine::Page *createPage(QWidget *parent, webengine::PageEvents events);
};

} // namespace ui
