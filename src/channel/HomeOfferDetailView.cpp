#include "channel/HomeOfferDetailView.h"

#include "platform/ui/Color.h"

HomeOfferDetailView::HomeOfferDetailView(QWidget *parent)
    : HomeOfferDetailsHeaderView(ui::Color::rgb(77, 184, 158), parent) {}
