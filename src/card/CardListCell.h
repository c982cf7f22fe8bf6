#pragma once

#include "card/CardCouponContent.h"
#include "platform/ui/lists/CollectionViewCell.h"

// One large card of the card zone's strips: logo, name, validity, phone, address and the claim
// button on a coupon background, centred in white.
class CardListCell : public ui::CollectionViewCell, public CardCouponContent {
    Q_OBJECT
public:
    explicit CardListCell(QWidget *parent = nullptr);

private:
    void createUI();
};
