#pragma once

#include "kit/ui/QZTableCellItem.h"

#include <QImage>

// A row with a disclosure image on the right; imgArrow replaces the cell's default image, a
// null one included.
class QZTableArrowItem : public QZTableItemOf<QZTableArrowItem> {
public:
    QImage imgArrow;
};
