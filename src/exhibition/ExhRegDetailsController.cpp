/*
 * Puts a native article header above the base detail page and a save bar below it, and hands the
 * item's id and saved state to that bar. The bar exists only once createUI has run, so the methods
 * that use it test it first.
 */
#include "exhibition/ExhRegDetailsController.h"

#include "app/components/CollectButton.h"
#include "exhibition/ExhRegDetailHeaderView.h"

ExhRegDetailsController::ExhRegDetailsController(QObject *parent)
    : ExhDetailsController(ExhRegDetailHeaderView::kHeight, parent) {}

void ExhRegDetailsController::createUI() {
    ExhDetailsController::createUI();
    m_detailView = addHeader<ExhRegDetailHeaderView>();

    m_collectBtn = new CollectButton(CollectButton::Look::Bar, page());
    m_collectBtn->setToastView(view());
    connect(m_collectBtn, &CollectButton::collected, page(), &WebDetailPage::reloadFollowList);
    page()->setBottomBar(m_collectBtn);
}

void ExhRegDetailsController::fillHeader(const InformDetailsDM &detail) {
    m_detailView->setDetailDM(detail);
}

void ExhRegDetailsController::setDetailUrlDM(const InformDetailsDM &detailUrlDM) {
    ExhDetailsController::setDetailUrlDM(detailUrlDM);
    if (!m_collectBtn)
        return;
    m_collectBtn->setItemId(detailUrlDM.id);
    // Only the value 1 is passed on; with other values the bar keeps the state it had.
    if (detailUrlDM.is_collect == 1)
        m_collectBtn->setIsCollect(1);
}

void ExhRegDetailsController::actionCollect() {
    if (m_collectBtn)
        m_collectBtn->actionCollect();
}
