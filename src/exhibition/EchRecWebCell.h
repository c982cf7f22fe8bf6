#pragma once

#include "app/content/InformDetailsDM.h"
#include "platform/ui/lists/TableViewCell.h"

#include <functional>

namespace ui {
class WebView;
}

// A row that shows an item's service page in a web view of its own, filling the row.
class EchRecWebCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit EchRecWebCell(QWidget *parent = nullptr);

    // Loads the item's page when its param is not empty; otherwise nothing.
    void setDetailDM(const InformDetailsDM &detailDM);
    const InformDetailsDM &detailDM() const { return m_detailDM; }
    ui::WebView *webView() const { return m_webView; }

    std::function<void(double height)> heightChange;

private:
    void createUI();

    InformDetailsDM m_detailDM;
    ui::WebView *m_webView = nullptr;
};
