#include "account/PrivacyController.h"

#include "account/ContentPage.h"

void PrivacyController::viewDidLoad() {
    QZWebViewVC::viewDidLoad();
    ContentPage::load(ContentPage::PrivacyPolicy, this, view());
    // Shown as it stands, in every language, until the page reports its own title.
    setTitle(QStringLiteral("隐私政策"));
}
