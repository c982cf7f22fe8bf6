#pragma once

#include "kit/ui/QZTableCellItem.h"

// A row whose value label fills the room from after the title to the right inset.
class QZTableLabelItem : public QZTableItemOf<QZTableLabelItem> {
public:
    QZTableTextConfig cfgLabel;
    Qt::Alignment textAlignment = Qt::AlignRight;
    bool adjustsFontSizeToFitWidth = false;
    qreal minimumScaleFactor = 0;
    int numberOfLines = 0; // 0: any number
};
