#pragma once

#include "platform/ui/screens/NavigationController.h"
#include "support/AccountServiceTest.h"
#include "support/UiServiceScreenTest.h"

namespace testsupport {

// The sample service with the account session, and a shown window whose root is a navigation
// stack over a plain screen that hosts the views under test.
class HomeCellsTest : public ScreenStackTest<AccountServiceTest, ui::NavigationController> {
protected:
    ui::NavigationController *makeNavigation() override {
        root = new ui::ViewController;
        root->view()->setBackgroundColor(QColor(242, 242, 242));
        navigation = new ui::NavigationController(root);
        return navigation;
    }

    void signIn() { logInSampleAccount(); }

    ui::ViewController *root = nullptr;
    ui::NavigationController *navigation = nullptr;
};

} // namespace testsupport
