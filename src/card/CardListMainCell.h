#pragma once

#include "card/CardCouponContent.h"
#include "platform/ui/lists/TableViewCell.h"

// One card of the card tab's lists on a coupon background: logo, name, validity, phone,
// address and the claim button, in a row beside the logo.
class CardListMainCell : public ui::TableViewCell, public CardCouponContent {
    Q_OBJECT
public:
    explicit CardListMainCell(QWidget *parent = nullptr);

private:
    void createUI();
};
