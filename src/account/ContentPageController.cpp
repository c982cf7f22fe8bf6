/*
 * Asks ContentPage for its page, passing itself as the web screen, once its view has loaded.
 */
#include "account/ContentPageController.h"

ContentPageController::ContentPageController(ContentPage::Type page, QObject *parent)
    : QZWebViewVC(parent)
    , m_page(page) {}

void ContentPageController::viewDidLoad() {
    QZWebViewVC::viewDidLoad();
    ContentPage::load(m_page, this, view());
}
