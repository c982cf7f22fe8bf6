/*
 * Starts a load through an idle refresh header, or directly when the header is null or busy.
 */
#include "app/components/ListReload.h"

#include "platform/ui/scrolling/RefreshHeader.h"

void ListReload::restart(ui::RefreshHeader *header, const std::function<void()> &load) {
    if (header && !header->isRefreshing())
        header->beginRefreshing(); // runs the load
    else
        load();
}
