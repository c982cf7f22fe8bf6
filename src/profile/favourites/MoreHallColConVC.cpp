/*
 * Supplies the venue list with its slot, row class, row height and detail screen, and starts a
 * load of its own once the base page has loaded. Rows report removals to the page, which then
 * reloads.
 */
#include "profile/favourites/MoreHallColConVC.h"

#include "exhibition/ExhListDetailsController.h"
#include "platform/ui/lists/TableView.h"

namespace {
constexpr qint64 kSeat = 4;
constexpr double kRowHeight = 135;
} // namespace

qint64 MoreHallColConVC::seatId() const {
    return kSeat;
}

QString MoreHallColConVC::rowIdentifier() const {
    return QString::fromLatin1(MoreHailColCell::staticMetaObject.className());
}

void MoreHallColConVC::registerRow(ui::TableView *table) {
    table->registerClass<MoreHailColCell>(rowIdentifier());
}

double MoreHallColConVC::rowHeight() const {
    return kRowHeight;
}

void MoreHallColConVC::fillRow(ui::TableViewCell *row, const InformListDM &item) {
    auto *cell = qobject_cast<MoreHailColCell *>(row);
    if (!cell)
        return;
    cell->setDelegate(this);
    cell->setListDM(item);
}

void MoreHallColConVC::viewDidLoad() {
    MoreColListPage::viewDidLoad();
    // Besides the header's refresh: the first load asks twice, as the service expects.
    loadData();
}

// Makes a fresh screen for each call and sets its item before returning it. It has no parent, so
// the caller takes it over.
ui::ViewController *MoreHallColConVC::detailFor(const InformListDM &item) {
    auto *detail = new ExhListDetailsController;
    detail->setListDM(item);
    return detail;
}
