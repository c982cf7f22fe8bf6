#pragma once

// Plugs the cells of the category grid, special-zone row, service grid, offer tiles and card
// section into the home screen's hooks. The special zone screen is not among them.
class HomeCellPlugs {
public:
    static void plug();
};
