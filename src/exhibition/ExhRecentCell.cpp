#include "exhibition/ExhRecentCell.h"

#include "platform/ui/views/Label.h"

void ExhRecentCell::setListDM(const InformListDM &listDM) {
    showItem(listDM);
    // The label keeps its name from the regulation row; here it shows the address.
    regulationLabel()->setText(listDM.address);
    timeLabel()->setText(QStringLiteral("%1-%2").arg(listDM.start_time, listDM.end_time));
}
