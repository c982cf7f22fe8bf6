#include "AppLaunch.h"

#include "AppComposition.h"
#include "app/shell/AppDelegate.h"
#include "app/shell/StartupTrace.h"
#include "platform/foundation/AppPaths.h"
#include "platform/net/HttpClient.h"
#include "platform/services/LocationServices.h"
#include "platform/ui/core/TapTrace.h"
#include "platform/ui/web/WebEngine.h"

#include <QApplication>
#include <QFontDatabase>

void AppLaunch::prepareApplication() {
    ui::WebEngine::prepareApplication();
    ui::WebEngine::setStartsAhead(true);
}

AppLaunch::AppLaunch() {
    QApplication::setApplicationName(QStringLiteral("Brevan"));
    QApplication::setOrganizationName(QStringLiteral("Brevan"));
    platform::AppPaths::makePrivate();

    // Loading the font database takes milliseconds, and the first screen needs it only when it
    // lays its text out: a worker loads it meanwhile (its functions may be called from any
    // thread), then reads the position sources the home header asks for after its first paint.
    m_warmUp = std::thread([] {
        QFontDatabase::families();
        platform::LocationServices::preload();
    });
    StartupTrace::install();
    if (ui::TapTrace::isOn()) {
        ui::TapTrace::install();
        ui::TapTrace::watch(&platform::HttpClient::networkManager());
    }
    composeApp();
    m_delegate = std::make_unique<AppDelegate>();
    m_delegate->didFinishLaunchingWithOptions();
}

AppLaunch::~AppLaunch() {
    m_warmUp.join();
}
