/*
 * Prepares the process before QApplication exists, then launches and runs the event loop.
 */
#include "AppLaunch.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    AppLaunch::prepareApplication();
    QApplication app(argc, argv);
    AppLaunch launch;
    return QApplication::exec();
}
