/*
 * Supplies the exhibition list with its slot, row class and row height. fillRow makes the page
 * each row's delegate, so a reported removal leads to a reload.
 */
#include "profile/favourites/MoreExhColConVC.h"

#include "platform/ui/lists/TableView.h"

namespace {
constexpr qint64 kSeat = 4;
constexpr double kRowHeight = 135;
} // namespace

qint64 MoreExhColConVC::seatId() const {
    return kSeat;
}

// The class name doubles as the reuse identifier, keeping registration and lookup on one string.
QString MoreExhColConVC::rowIdentifier() const {
    return QString::fromLatin1(MoreExcColCell::staticMetaObject.className());
}

void MoreExhColConVC::registerRow(ui::TableView *table) {
    table->registerClass<MoreExcColCell>(rowIdentifier());
}

double MoreExhColConVC::rowHeight() const {
    return kRowHeight;
}

void MoreExhColConVC::fillRow(ui::TableViewCell *row, const InformListDM &item) {
    auto *cell = qobject_cast<MoreExcColCell *>(row);
    if (!cell)
        return;
    cell->setDelegate(this);
    cell->setListDM(item);
}
