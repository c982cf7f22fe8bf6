/*
 * Loads the terms of service into the web view once the view exists.
 */
#include "account/AgreementViewController.h"

#include "account/ContentPage.h"

void AgreementViewController::viewDidLoad() {
    QZWebViewVC::viewDidLoad();
    ContentPage::load(ContentPage::TermsOfService, this, view());
}
