/*
 * Fills the shared favourites list with article rows, and makes the page each row's delegate so
 * that a confirmed removal reloads the list.
 */
#include "profile/favourites/MoreArticleColConVC.h"

#include "platform/ui/lists/TableView.h"

namespace {
constexpr qint64 kSeat = 1;
// Holds the 20 + 80 of the picture in MoreArticelColCell and 20 below it.
constexpr double kRowHeight = 120;
} // namespace

qint64 MoreArticleColConVC::seatId() const {
    return kSeat;
}

QString MoreArticleColConVC::rowIdentifier() const {
    return QString::fromLatin1(MoreArticelColCell::staticMetaObject.className());
}

void MoreArticleColConVC::registerRow(ui::TableView *table) {
    table->registerClass<MoreArticelColCell>(rowIdentifier());
}

double MoreArticleColConVC::rowHeight() const {
    return kRowHeight;
}

void MoreArticleColConVC::fillRow(ui::TableViewCell *row, const InformListDM &item) {
    auto *cell = qobject_cast<MoreArticelColCell *>(row);
    // A row of another class is left unfilled.
    if (!cell)
        return;
    cell->setDelegate(this);
    cell->setCategoryDM(categoryDM());
    cell->setListDM(item);
}
