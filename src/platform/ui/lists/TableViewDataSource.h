#pragma once

#include "platform/ui/lists/IndexPath.h"

#include <QString>
#include <QStringList>

namespace ui {

class TableView;
class TableViewCell;

// What a table shows. cellForRow normally dequeues a registered cell and fills it.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView *) { return 1; }
    virtual int numberOfRows(TableView *table, int section) = 0;
    virtual TableViewCell *cellForRow(TableView *table, const IndexPath &indexPath) = 0;
    virtual QString titleForHeader(TableView *, int /*section*/) { return {}; }
    virtual QString titleForFooter(TableView *, int /*section*/) { return {}; }
    // Titles of the index bar at the right edge; empty: no bar.
    virtual QStringList sectionIndexTitles(TableView *) { return {}; }
    // The section a tap on index title `index` scrolls to.
    virtual int sectionForSectionIndexTitle(TableView *, const QString &, int index) {
        return index;
    }
};

} // namespace ui
