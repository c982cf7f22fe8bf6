/*
 * Fills in the hooks of MoreColListPage for one kind of favourite: seat number 6 and white rows,
 * 120 high, of type MoreTranColCell. The page makes itself the delegate of the rows it fills.
 */
#include "profile/favourites/MoreTranCollectionController.h"

#include "app/shell/LocalizedText.h"
#include "kit/ui/Theme.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/screens/NavigationItem.h"

namespace {
constexpr qint64 kSeat = 6;
constexpr double kRowHeight = 120;
} // namespace

qint64 MoreTranCollectionController::seatId() const {
    return kSeat;
}

// The class name doubles as the reuse key; registerRow takes it from here, so a renamed class
// needs no second edit.
QString MoreTranCollectionController::rowIdentifier() const {
    return QString::fromLatin1(MoreTranColCell::staticMetaObject.className());
}

void MoreTranCollectionController::registerRow(ui::TableView *table) {
    table->registerClass<MoreTranColCell>(rowIdentifier());
}

double MoreTranCollectionController::rowHeight() const {
    return kRowHeight;
}

void MoreTranCollectionController::fillRow(ui::TableViewCell *row, const InformListDM &item) {
    // A null row or one of another class fails the cast and stays untouched.
    auto *cell = qobject_cast<MoreTranColCell *>(row);
    if (!cell)
        return;
    cell->setDelegate(this);
    cell->setListDM(item);
}

void MoreTranCollectionController::viewDidLoad() {
    MoreColListPage::viewDidLoad();
    // Seen where the page stands as a screen of its own.
    navigationItem()->setTitle(LocalizedText(QStringLiteral("我的收藏")));
    view()->setBackgroundColor(Theme::paleGrey());
}

QColor MoreTranCollectionController::rowBackground() const {
    return Qt::white;
}

// No entry has a detail screen, so the argument is ignored.
ui::ViewController *MoreTranCollectionController::detailFor(const InformListDM &) {
    return nullptr;
}
