/*
 * Hosts the ForgetCodeView form, created once the base class has finished loading the view.
 */
#include "account/ForgetViewController.h"

#include "account/AccountFormKit.h"
#include "account/ForgetCodeView.h"

void ForgetViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void ForgetViewController::createUI() {
    m_codeView = new ForgetCodeView(view());
    AccountFormKit::placeForm(this, m_codeView);
}
