#pragma once

#include <functional>

class QWidget;
class HomeSectionCell;
namespace ui {
class ViewController;
}

// Where the cells of the home sections plug in. A section whose hook is unset shows nothing
// and takes no height; a plugged one takes the height its data decides. Plug before the home
// screen is built.
struct HomeCellHooks {
    using Factory = std::function<HomeSectionCell *(QWidget *parent)>;

    Factory header;       // HomeHeaderCell: banners, weather, location, search, messages
    Factory categoryGrid; // HomeBannerCell
    Factory special;      // HomeSpecialCell
    Factory serviceGrid;  // HomeServiceCell
    Factory offers;       // HomeOfferCell
    Factory cardTabs;     // HomeCardCell
    Factory cardRow;      // HomeCardOptionCell
    Factory guessLike;    // HomeLikeCell
    // The special zone screen a tap on the special-zone row opens.
    std::function<ui::ViewController *()> specialZone;

    static HomeCellHooks &shared();
};
