/*
 * Fills the shared card row with a regulation's summary and creation date.
 */
#include "exhibition/ExhRegulationCell.h"

#include "platform/ui/images/ImageView.h"
#include "platform/ui/views/Label.h"

ExhRegulationCell::ExhRegulationCell(QWidget *parent)
    : ExhCardRowCell(parent) {
    iconImg()->setImageNamed(QStringLiteral("占位"));
}

// Both texts are set on each call, so a reused cell keeps neither from its former item.
void ExhRegulationCell::setListDM(const InformListDM &listDM) {
    showItem(listDM);
    regulationLabel()->setText(listDM.remark);
    timeLabel()->setText(listDM.create_time);
}
