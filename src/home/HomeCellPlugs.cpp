/*
 * Fills six of the shared home hooks with factories that build the matching cell, leaving the
 * header, guessLike and specialZone hooks as they are.
 */
#include "home/HomeCellPlugs.h"

#include "home/HomeBannerCell.h"
#include "home/HomeCardCell.h"
#include "home/HomeCardOptionCell.h"
#include "home/HomeCellHooks.h"
#include "home/HomeOfferCell.h"
#include "home/HomeServiceCell.h"
#include "home/HomeSpecialCell.h"

namespace {
// The lambda captures nothing; each call makes a new Cell under the given parent.
template <class Cell> HomeCellHooks::Factory make() {
    return [](QWidget *parent) -> HomeSectionCell * { return new Cell(parent); };
}
} // namespace

void HomeCellPlugs::plug() {
    HomeCellHooks &hooks = HomeCellHooks::shared();
    hooks.categoryGrid = make<HomeBannerCell>();
    hooks.special = make<HomeSpecialCell>();
    hooks.serviceGrid = make<HomeServiceCell>();
    hooks.offers = make<HomeOfferCell>();
    hooks.cardTabs = make<HomeCardCell>();
    hooks.cardRow = make<HomeCardOptionCell>();
}
