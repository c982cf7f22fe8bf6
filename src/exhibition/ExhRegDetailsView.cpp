/*
 * Reuses the article header with another separator place and an unformatted date.
 */
#include "exhibition/ExhRegDetailsView.h"

#include "platform/ui/views/Button.h"

ExhRegDetailsView::ExhRegDetailsView(QWidget *parent)
    : ExhRegDetailHeaderView(LinePlace::UnderTime, parent) {}

void ExhRegDetailsView::setDetailDM(const InformDetailsDM &detailDM) {
    ExhRegDetailHeaderView::setDetailDM(detailDM);
    // Has to follow the base call, which writes the reformatted day to this same button.
    timeBtn()->setTitle(detailDM.create_time);
}
