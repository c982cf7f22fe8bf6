#pragma once

#include "app/content/InformCategoryDM.h"
#include "app/shell/BaseViewController.h"

#include <QPointer>

namespace ui {
class Button;
class ScrollView;
class WebView;
} // namespace ui
class HomeServiceHeaderView;

// A city service: its native header above its page on the service, both in one scroll area
// (the page takes the height it reports), under a return button of the screen's own; the
// navigation bar stays hidden while the screen is shown.
class HomeServiceDetailsController : public BaseViewController {
    Q_OBJECT
public:
    explicit HomeServiceDetailsController(QObject *parent = nullptr);
    ~HomeServiceDetailsController() override;

    // Keeps the item and starts loading its page, also before the view exists. A `param` that
    // does not stay on the service's host loads nothing.
    void setDetailDM(const InformCategoryDM &detailDM);
    const InformCategoryDM &detailDM() const { return m_detailDM; }

    HomeServiceHeaderView *detailView();
    ui::WebView *webView();
    ui::ScrollView *scrollView();
    ui::Button *returnBtn();

    void actionReturn();

    void createUI() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePage();

    InformCategoryDM m_detailDM;
    QPointer<HomeServiceHeaderView> m_detailView;
    QPointer<ui::WebView> m_webView;
    QPointer<ui::ScrollView> m_scrollView;
    QPointer<ui::Button> m_returnBtn;
};
