#pragma once

#include "kit/ui/QZTableDetailTextConfig.h"
#include "kit/ui/QZTableSeparatorConfig.h"
#include "kit/ui/QZTableTextConfig.h"
#include "platform/ui/lists/TableViewCell.h"

#include <QMarginsF>
#include <functional>
#include <memory>

namespace ui {
class ViewController;
}

// A plain row of a QZTableView and the base of every row kind. The screen owns its items
// (shared with the table's sections); the generic cell reads every field on each display.
class QZTableCellItem {
public:
    virtual ~QZTableCellItem() = default;

    QZTableTextConfig cfgTitle;
    QZTableTextConfig cfgContent; // kept with the item; the cell does not read it
    QZTableDetailTextConfig cfgDetail;
    QZTableSeparatorConfig cfgSeparator;
    QString icon; // image of the app's resources before the title; empty: none
    // Left and right bound the value area (Qt order: left, top, right, bottom).
    QMarginsF contentInsert{15, 0, 15, 0};
    qreal cellHeight = 44;
    // Makes the screen pushed on tap (titled with the row's title); empty: none.
    std::function<ui::ViewController *()> targetVC;
    ui::TableViewCell::SelectionStyle selectionStyle = ui::TableViewCell::SelectionStyle::Default;
    std::function<void()> cellClick;

    static std::shared_ptr<QZTableCellItem> tableItemWithTitle(const QString &title,
                                                               const QString &icon = {}) {
        return make<QZTableCellItem>(title, icon);
    }

protected:
    template <typename Item>
    static std::shared_ptr<Item> make(const QString &title, const QString &icon) {
        auto item = std::make_shared<Item>();
        item->cfgTitle.text = title;
        item->icon = icon;
        return item;
    }
};

// Gives each row kind the constructors that make an item of that kind.
template <typename Self, typename Base = QZTableCellItem> class QZTableItemOf : public Base {
public:
    static std::shared_ptr<Self> tableItemWithTitle(const QString &title,
                                                    const QString &icon = {}) {
        return QZTableCellItem::template make<Self>(title, icon);
    }
};
