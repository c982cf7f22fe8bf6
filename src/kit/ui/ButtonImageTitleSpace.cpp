/*
 * Moves a button's image and title by edge insets worked out from their current sizes, so a later
 * change of either needs another call.
 */
#include "kit/ui/ButtonImageTitleSpace.h"

#include "platform/ui/views/Button.h"

void ButtonImageTitleSpace::layoutButtonWithStyle(ui::Button *button, int style, double space) {
    const QSizeF image = button->imageSize();
    const QSizeF title = button->titleSize();
    const qreal W = image.width(), H = image.height();
    const qreal w = title.width(), h = title.height();
    // Image and title each take half of the gap.
    const qreal s = space / 2;
    // QMarginsF is (left, top, right, bottom); the insets below read (top, left, bottom, right).
    auto insets = [](qreal top, qreal left, qreal bottom, qreal right) {
        return QMarginsF(left, top, right, bottom);
    };
    QMarginsF titleInsets, imageInsets;
    switch (style) {
    case ImageTop:
        // With a 20 x 20 image, a 40 x 10 title and a space of 6, the title gets left -20 and
        // bottom -23, the image top -13 and right -40.
        titleInsets = insets(0, -W, -H - s, 0);
        imageInsets = insets(-h - s, 0, 0, -w);
        break;
    case ImageLeft:
        titleInsets = insets(0, s, 0, -s);
        imageInsets = insets(0, -s, 0, s);
        break;
    case ImageBottom:
        titleInsets = insets(-H - s, -W, 0, 0);
        imageInsets = insets(0, 0, -h - s, -w);
        break;
    case ImageRight:
        // Left and right insets cancel out, so each part shifts without changing its width: in the
        // same example the title goes 23 left and the image 43 right.
        titleInsets = insets(0, -W - s, 0, W + s);
        imageInsets = insets(0, w + s, 0, -w - s);
        break;
    default:
        break;
    }
    button->setTitleEdgeInsets(titleInsets);
    button->setImageEdgeInsets(imageInsets);
}
