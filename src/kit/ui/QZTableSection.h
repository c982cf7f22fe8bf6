#pragma once

#include "kit/ui/QZTableCellItem.h"

#include <QList>
#include <QPointer>
#include <memory>

// A group of rows with its header and footer.
struct QZTableSection {
    QString header;
    QString footer;
    QPointer<QWidget> headerView;
    QPointer<QWidget> footerView;
    qreal footerHeight = 0;
    qreal headerHeight = 0;
    QList<std::shared_ptr<QZTableCellItem>> cellItems;
};
