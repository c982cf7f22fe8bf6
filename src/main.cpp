#include "AppComposition.h"
#include "app/shell/AppDelegate.h"
#include "app/shell/StartupTrace.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    // The web engine, opened with the first web page, draws through the shared GL contexts.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevan"));
    QApplication::setOrganizationName(QStringLiteral("Brevan"));

    StartupTrace::install();
    composeApp();
    AppDelegate delegate;
    delegate.didFinishLaunchingWithOptions();
    return QApplication::exec();
}
