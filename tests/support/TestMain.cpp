#include "platform/ui/web/WebEngine.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program owns one QApplication, as the app does; tests run headless (offscreen).
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Screenshots of the tests go under the build folder.
    if (qEnvironmentVariableIsEmpty("BREVAN_TEST_ARTIFACTS"))
        qputenv("BREVAN_TEST_ARTIFACTS", BREVAN_TEST_ARTIFACTS_DIR);
    // As the app does: no GL before the first web page.
    ui::WebEngine::prepareApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevan"));
    QApplication::setOrganizationName(QStringLiteral("Brevan"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
