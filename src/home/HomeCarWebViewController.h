#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/shell/BaseViewController.h"

namespace ui {
class WebView;
}

// Shows the outside address (`url`) of a category item in a web view; it watches nothing, so
// an address that does not load leaves the page blank.
class HomeCarWebViewController : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    // nullptr until the view is loaded.
    ui::WebView *webView() const { return m_webView; }
    const InformCategoryDM &bannerDM() const { return m_bannerDM; }
    // Stores the item; once the view exists its address is loaded again.
    void setBannerDM(const InformCategoryDM &bannerDM);

protected:
    void viewDidLoad() override;

private:
    void loadUrl();

    ui::WebView *m_webView = nullptr;
    InformCategoryDM m_bannerDM;
};
