/*
 * Supplies a refreshable table and the request that fills it. The header made in over runs the
 * page's load, which can call loadItems with the page's LatestLoad; its `settled` callback is the
 * place to call endRefreshing. The page keeps the items itself, since nothing is stored here.
 */
#include "app/components/RefreshList.h"

#include "app/shell/LocalizedRefreshHeader.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/View.h"

#include <QPointer>

namespace {

const QString kListPath = QStringLiteral("information/information-api/index");

} // namespace

namespace RefreshList {

ui::TableView *over(ui::View *view, QObject *owner, ui::TableViewDataSource *dataSource,
                    ui::TableViewDelegate *delegate, const QColor &background,
                    std::function<void()> load) {
    auto *table = new ui::TableView(ui::TableView::Style::Plain, view);
    table->setDataSource(dataSource);
    table->setDelegate(delegate);
    table->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    table->setShowsVerticalScrollIndicator(false);
    table->setShowsHorizontalScrollIndicator(false);
    table->setBackgroundColor(background);
    view->addSubview(table);
    ui::AnchorLayout::make(table,
                           [view](ui::ConstraintMaker &make) { make.edges().equalTo(view); });
    // The header can outlive the owner, and `load` may use the owner's members, so it runs only
    // while the guard is set.
    QPointer<QObject> guard(owner);
    table->setRefreshHeader(LocalizedRefreshHeader::make([guard, load = std::move(load)] {
        if (guard)
            load();
    }));
    return table;
}

void endRefreshing(ui::TableView *table) {
    if (ui::RefreshHeader *header = table ? table->refreshHeader() : nullptr)
        header->endRefreshing();
}

void loadItems(ui::ViewController *screen, LatestLoad &load, const InformListParam &param,
               QObject *context, std::function<void(const InformListResult &)> done,
               std::function<void()> settled) {
    // Taken before the request is sent, so an earlier request still under way is outdated from
    // this moment.
    const LatestLoad::Ticket ticket = load.next();
    QPointer<ui::ViewController> self(screen);
    // A raw pointer is enough because the object is a member of the screen: while `self` is set,
    // it exists.
    LatestLoad *loads = &load;
    SessionRequest::postWithParam<InformListResponse>(
        param, kListPath,
        [self, loads, ticket, done = std::move(done),
         settled = std::move(settled)](const std::optional<QZError> &error,
                                       const std::optional<InformListResponse> &response) {
            // The order matters, as `loads` may be touched only after `self` is known to live. If
            // tickets 1 and 2 are out, the answer to 1 stops here without calling `settled`, so
            // the refresh stays visible until 2 is answered.
            if (!self || !loads->settle(ticket))
                return;
            if (ResponseToast::handle(self->view(), error, response))
                done(response->data);
            // Runs after `done`, so the new items are in place before the page ends its refresh.
            settled();
        },
        context);
}

} // namespace RefreshList
