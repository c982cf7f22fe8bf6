#include "AppComposition.h"
#include "app/shell/AppDelegate.h"
#include "app/shell/StartupTrace.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevan"));
    QApplication::setOrganizationName(QStringLiteral("Brevan"));

    StartupTrace::install();
    composeApp();
    AppDelegate delegate;
    delegate.didFinishLaunchingWithOptions();
    return QApplication::exec();
}
