/*
 * Shows a content page, chosen by a page type, in an embedded web view under a fixed localized
 * title. Loading the view first builds the web child and then asks ContentPage to fill it.
 */
#include "profile/MoreContentPageController.h"

#include "account/ContentPage.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/Theme.h"
#include "kit/web/QZWebViewVC.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"

MoreContentPageController::MoreContentPageController(const QString &titleKey, qint64 pageType,
                                                     QObject *parent)
    : BaseViewController(parent)
    , m_titleKey(titleKey)
    , m_pageType(pageType) {}

void MoreContentPageController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The web view controller must exist before loadData, which hands it to ContentPage.
    createUI();
    loadData(false);
}

void MoreContentPageController::createUI() {
    setTitle(LocalizedText(m_titleKey));
    view()->setBackgroundColor(Theme::formGround());
    m_vcWeb = new QZWebViewVC;
    m_vcWeb->setDynamicTitle(false);
    addChildViewController(m_vcWeb);
    QWidget *webView = m_vcWeb->view();
    view()->addSubview(webView);
    placeWebView(webView);
}

void MoreContentPageController::placeWebView(QWidget *webView) {
    ui::View *root = view();
    ui::AnchorLayout::make(webView,
                           [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });
}

void MoreContentPageController::loadData(bool) {
    ContentPage::load(m_pageType, m_vcWeb, view());
}

// The web child is made only when the view loads, so until then the list is empty instead of
// holding a null pointer.
QList<ui::ViewController *> MoreContentPageController::appearanceChildren() const {
    if (m_vcWeb)
        return {m_vcWeb};
    return {};
}
