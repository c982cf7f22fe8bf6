#pragma once

#include "kit/ui/QZTableCellItem.h"

// A row with a switch; the item keeps the state, so it survives reuse.
class QZTableSwitchItem : public QZTableItemOf<QZTableSwitchItem> {
public:
    std::function<void(bool on)> switchClick;
    QColor onTintColor; // invalid: the switch's default
    bool on = false;
    bool isOn() const { return on; }
};
