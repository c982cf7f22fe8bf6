#pragma once

#include "kit/ui/QZTableCellItem.h"

#include <QPointer>

// A row showing a view of the screen's in the value area; or, with isCustom on an item of
// exactly this class, a row drawn by a cell class of the screen's own under identifier.
class QZTableCustomItem : public QZTableItemOf<QZTableCustomItem> {
public:
    QPointer<QWidget> customView;
    bool isCustom = false;
    std::function<ui::TableViewCell *(QWidget *parent)> cellClass;
    QString identifier;
    std::function<void(ui::TableViewCell *cell)> cellCustom;
};
