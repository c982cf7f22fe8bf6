#pragma once

#include "channel/HomeOfferDetailsHeaderView.h"

// The offer header as a plain view, green when the item arrives saved.
class HomeOfferDetailView : public HomeOfferDetailsHeaderView {
    Q_OBJECT
public:
    explicit HomeOfferDetailView(QWidget *parent = nullptr);
};
