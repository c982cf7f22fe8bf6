/*
 * Hosts the exhibition header on the shared detail page; createUI must run first, as fillHeader
 * passes the detail to the header it stores.
 */
#include "exhibition/ExhRecDetailsController.h"

#include "exhibition/ExhRecDetailHeaderView.h"

ExhRecDetailsController::ExhRecDetailsController(QObject *parent)
    : ExhDetailsController(ExhRecDetailHeaderView::kHeight, parent) {}

void ExhRecDetailsController::createUI() {
    ExhDetailsController::createUI();
    m_detailView = addHeader<ExhRecDetailHeaderView>();
}

void ExhRecDetailsController::fillHeader(const InformDetailsDM &detail) {
    m_detailView->setDetailDM(detail);
}
