/*
 * Hosts one web view pinned to all edges of the row, created in the constructor and pointed at a
 * new page whenever an item with a param is set.
 */
#include "exhibition/EchRecWebCell.h"

#include "app/components/WebDetailPage.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/web/WebView.h"

EchRecWebCell::EchRecWebCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

void EchRecWebCell::createUI() {
    ui::View *content = contentView();
    m_webView = new ui::WebView(content);
    m_webView->setObjectName(QStringLiteral("rowWebView"));
    m_webView->setBackgroundColor(Qt::white);
    m_webView->setPageBackgroundColor(Qt::white);
    content->addSubview(m_webView);
    ui::AnchorLayout::make(m_webView,
                           [content](ui::ConstraintMaker &make) { make.edges().equalTo(content); });
}

void EchRecWebCell::setDetailDM(const InformDetailsDM &detailDM) {
    m_detailDM = detailDM;
    // The item is stored either way, but with an empty param no load is started and the web view
    // keeps what it had.
    if (!detailDM.param.isEmpty())
        m_webView->load(WebDetailPage::pageUrl(detailDM.param));
}
