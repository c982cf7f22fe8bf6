#pragma once

#include <QString>

class QPainter;

// Simple line pictograms drawn in white into a 100 x 100 box at the painter's origin; the
// painter's transform places and scales them.
namespace pictograms {

// Draws the named pictogram ("hotel", "show", ...); false when there is none of that name.
bool draw(QPainter &p, const QString &name);

} // namespace pictograms
