#include "exhibition/ExhRecDetailsController.h"

#include "exhibition/ExhRecDetailHeaderView.h"

namespace {

WebDetailPage::Options pageOptions() {
    WebDetailPage::Options options;
    options.headerHeight = ExhRecDetailHeaderView::kHeight;
    return options;
}

} // namespace

ExhRecDetailsController::ExhRecDetailsController(QObject *parent)
    : ExhDetailsController(pageOptions(), parent) {}

void ExhRecDetailsController::createUI() {
    ExhDetailsController::createUI();
    m_detailView = new ExhRecDetailHeaderView(page());
    m_detailView->setObjectName(QStringLiteral("detailView"));
    m_detailView->setBackgroundColor(Qt::white);
    page()->setHeader(m_detailView);
}

void ExhRecDetailsController::fillHeader(const InformDetailsDM &detail) {
    m_detailView->setDetailDM(detail);
}
