/*
 * Fetches a list of items for a channel screen, looks rows up in it and builds the table for it.
 * The functions hold no state: the caller keeps the result given to onList and passes it back to
 * itemAt().
 */
#include "channel/ChannelFirstList.h"

#include "app/shell/BaseViewController.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/util/ArrayGuard.h"
#include "platform/ui/lists/TableView.h"

namespace {
const QString kListPath = QStringLiteral("information/information-api/index");
} // namespace

namespace ChannelFirstList {

void request(const InformListParam &param, BaseViewController *screen,
             std::function<void(const InformListResult &)> onList, std::function<void()> onFailed) {
    // The bare screen pointer in the callback relies on screen also being passed as the request's
    // owner. onList is called unchecked, so it must not be empty.
    SessionRequest::postWithParam<InformListResponse>(
        param, kListPath,
        [screen, onList = std::move(onList),
         onFailed = std::move(onFailed)](const std::optional<QZError> &error,
                                         const std::optional<InformListResponse> &response) {
            if (ResponseToast::handle(screen->view(), error, response))
                onList(response->data);
            else if (onFailed)
                onFailed();
        },
        screen);
}

// The pointer leads into the caller's list, so use it before that list is replaced.
const InformListDM *itemAt(const std::optional<InformListResult> &list, int row) {
    return list ? ArrayGuard::objectAtIndex(list->list, row) : nullptr;
}

ui::TableView *makeTable(ui::View *parent, ui::TableViewDataSource *dataSource,
                         ui::TableViewDelegate *delegate, ui::TableView::Style style) {
    auto *table = new ui::TableView(style, parent);
    table->setObjectName(QStringLiteral("tableView"));
    table->setDataSource(dataSource);
    table->setDelegate(delegate);
    table->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    table->setShowsVerticalScrollIndicator(false);
    return table;
}

} // namespace ChannelFirstList
