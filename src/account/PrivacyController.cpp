#include "account/PrivacyController.h"

void PrivacyController::viewDidLoad() {
    ContentPageController::viewDidLoad();
    // Shown as it stands, in every language, until the page reports its own title.
    setTitle(QStringLiteral("隐私政策"));
}
