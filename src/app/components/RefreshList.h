#pragma once

#include "app/content/InformListDM.h"
#include "app/content/InformListParam.h"
#include "kit/util/LatestLoad.h"

#include <QColor>
#include <functional>

class QObject;
namespace ui {
class TableView;
class TableViewDataSource;
class TableViewDelegate;
class View;
class ViewController;
} // namespace ui

// The pieces of a page that lists the first page of information items in a pull-to-refresh
// table.
namespace RefreshList {

// A plain table over `view`, pinned to its edges, without separators or scroll indicators; its
// pull-to-refresh header runs `load` while `owner` lives. The caller names it, registers its
// rows and starts the first refresh.
ui::TableView *over(ui::View *view, QObject *owner, ui::TableViewDataSource *dataSource,
                    ui::TableViewDelegate *delegate, const QColor &background,
                    std::function<void()> load);

// Ends the refresh of the table's header, if there is a table with a header.
void endRefreshing(ui::TableView *table);

// Asks for the items of `param` under a new ticket of `load` (a member of `screen`). Only the
// answer to the latest ticket counts, and only while `screen` lives: a successful one goes to
// `done`, a failed one shows its toast on the screen's view, and `settled` runs after either.
// `context` gone before the answer drops it.
void loadItems(ui::ViewController *screen, LatestLoad &load, const InformListParam &param,
               QObject *context, std::function<void(const InformListResult &)> done,
               std::function<void()> settled);

} // namespace RefreshList
