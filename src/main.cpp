#include "AppComposition.h"
#include "app/shell/AppDelegate.h"
#include "app/shell/StartupTrace.h"
#include "platform/foundation/AppPaths.h"
#include "platform/services/LocationServices.h"
#include "platform/ui/web/WebEngine.h"

#include <QApplication>
#include <QFontDatabase>

#include <thread>

int main(int argc, char *argv[]) {
    ui::WebEngine::prepareApplication();
    ui::WebEngine::setStartsAhead(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevan"));
    QApplication::setOrganizationName(QStringLiteral("Brevan"));
    platform::AppPaths::makePrivate();

    // Loading the font database takes milliseconds, and the first screen needs it only when it
    // lays its text out: a worker loads it meanwhile (its functions may be called from any
    // thread), then reads the position sources the home header asks for after its first paint.
    std::thread warmUp([] {
        QFontDatabase::families();
        platform::LocationServices::preload();
    });
    StartupTrace::install();
    composeApp();
    AppDelegate delegate;
    delegate.didFinishLaunchingWithOptions();
    const int code = QApplication::exec();
    warmUp.join();
    return code;
}
