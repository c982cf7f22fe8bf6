#pragma once

#include <QColor>
#include <QRect>

class QWidget;
namespace ui {
class Button;
class Label;
} // namespace ui

namespace testsupport {

// WCAG contrast ratio of two opaque colours, 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

// The lowest contrast between a text's colour and the pixels that `root` renders behind it,
// measured on a render with that text made transparent (every other view as it is), over the
// area the text takes (the label's text run, the button's title rect).
double lowestTextContrast(QWidget *root, ui::Label *label);
double lowestTextContrast(QWidget *root, ui::Button *button);

// The y of the dashed line across a picture as `view` renders it (the row where light dashes
// alternate with the picture), in the view's coordinates; -1 when there is none.
int dashedLineY(QWidget *view);

// Where a label's text run lies, in `root`'s coordinates.
QRect textArea(QWidget *root, ui::Label *label);

} // namespace testsupport
