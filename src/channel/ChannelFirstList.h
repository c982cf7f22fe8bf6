#pragma once

#include "app/content/InformListDM.h"
#include "app/content/InformListParam.h"
#include "app/shell/TopScreenPush.h"
#include "platform/ui/lists/TableView.h"

#include <functional>
#include <optional>

class BaseViewController;
namespace ui {
class TableView;
class TableViewDataSource;
class TableViewDelegate;
class View;
} // namespace ui

// What the channel lists without paging share: one request for the first page of items (the
// param's default page size), the lookup of a row's item and the detail opened for it.
namespace ChannelFirstList {

// Posts param to the information list on the screen's behalf (the answer is dropped with the
// screen). A successful answer goes to onList; a failed one is toasted on the screen's view, then
// onFailed runs, if given.
void request(const InformListParam &param, BaseViewController *screen,
             std::function<void(const InformListResult &)> onList,
             std::function<void()> onFailed = {});

// The item of row, or null when nothing is loaded or the row is out of range.
const InformListDM *itemAt(const std::optional<InformListResult> &list, int row);

// Pushes a new Detail for the item of row onto the top screen's stack; nothing when it is missing.
template <class Detail> void pushDetail(const std::optional<InformListResult> &list, int row) {
    const InformListDM *item = itemAt(list, row);
    if (!item)
        return;
    auto *detail = new Detail;
    detail->setListDM(*item);
    TopScreenPush::push(detail);
}

// The table of these lists (plain unless told), named "tableView": no separators, no vertical
// scroll indicator. The caller registers its cell and lays it out.
ui::TableView *makeTable(ui::View *parent, ui::TableViewDataSource *dataSource,
                         ui::TableViewDelegate *delegate,
                         ui::TableView::Style style = ui::TableView::Style::Plain);

} // namespace ChannelFirstList
