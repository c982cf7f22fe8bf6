/*
 * Passes the theme's accent to the base header as its saved-item colour.
 */
#include "channel/HomeOfferDetailView.h"

#include "kit/ui/Theme.h"
#include "platform/ui/views/Color.h"

HomeOfferDetailView::HomeOfferDetailView(QWidget *parent)
    : HomeOfferDetailsHeaderView(Theme::accent(), parent) {}
